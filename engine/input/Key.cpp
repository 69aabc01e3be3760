/*
 * Maps keys to names and back through one table indexed by the Key value. KeyName looks up
 * directly, KeyFromName searches from the front, so a name that KeyName returns leads back to the
 * same key.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The order must match the Key enum entry for entry; a key added there needs its name at the same
// place here, or later names shift.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "keypad 0", "keypad 1", "keypad 2", "keypad 3", "keypad 4",
    "keypad 5", "keypad 6", "keypad 7", "keypad 8", "keypad 9",
    "keypad enter",
    "escape", "return", "space", "tab", "backspace",
    "up", "down", "left", "right",
    ",", ".", "/",
    "left shift", "right shift", "left ctrl", "right ctrl",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kNames[i] : std::string_view{};
}

Key KeyFromName(std::string_view name) {
  if (name.empty()) return Key::Unknown;
  // Starts at 1 to pass over Unknown's empty name.
  for (int i = 1; i < kKeyCount; ++i)
    if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
  return Key::Unknown;
}

}  // namespace engine
