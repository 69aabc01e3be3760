#pragma once
// Physical keyboard keys by position, and the lower-case names the bindings
// file uses for them ("a", "escape", "keypad 1", "up", ",").
#include <string_view>

namespace engine {

enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadEnter,
  Escape, Return, Space, Tab, Backspace,
  Up, Down, Left, Right,
  Comma, Period, Slash,
  LeftShift, RightShift, LeftCtrl, RightCtrl,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name as the bindings file writes it; "" for Unknown and Count.
std::string_view KeyName(Key key);
// The key of a name, ignoring case ("Keypad 1" and "keypad 1" alike); Unknown if none.
Key KeyFromName(std::string_view name);

}  // namespace engine
