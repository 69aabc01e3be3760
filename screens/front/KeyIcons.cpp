/*
 * Turns bindings and buttons into what a hint needs: BoundKeys finds the keys behind a binding's
 * name, KeyCapSprite names the picture of one such key, and PadButtonSprite does the same for a
 * gamepad button.
 */
#include "screens/front/KeyIcons.h"

#include <map>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"

namespace tumbleberry {

std::string KeyCapSprite(engine::Key key) {
  using engine::Key;
  static const std::map<Key, std::string> caps = {
      {Key::W, "w"},          {Key::A, "a"},          {Key::S, "s"},           {Key::D, "d"},
      {Key::J, "j"},          {Key::K, "k"},          {Key::L, "l"},           {Key::Y, "y"},
      {Key::O, "o"},          {Key::Up, "up"},        {Key::Down, "down"},     {Key::Left, "left"},
      {Key::Right, "right"},  {Key::Keypad1, "kp1"},  {Key::Keypad2, "kp2"},   {Key::Keypad3, "kp3"},
      {Key::Comma, "comma"},  {Key::Period, "period"}, {Key::Slash, "slash"},  {Key::Return, "enter"},
      {Key::Escape, "esc"},   {Key::Space, "space"},  {Key::F6, "f6"}};
  auto it = caps.find(key);
  // A key missing from the table gives "" rather than a bare prefix, so a caller can test for it;
  // Key::Up gives "key_cap_up".
  return it == caps.end() ? "" : "key_cap_" + it->second;
}

std::vector<engine::Key> BoundKeys(const std::string& name) {
  const engine::Bindings& b =
      engine::Input::HasCurrent() ? engine::Input::Current().bindings() : engine::Bindings::Defaults();
  // A button wins over an axis of the same name; a name that is neither gives an empty list.
  if (const engine::ButtonBinding* button = b.FindButton(name)) return button->keys;
  std::vector<engine::Key> keys;
  if (const engine::AxisBinding* axis = b.FindAxis(name)) {
    keys = axis->negative;
    keys.insert(keys.end(), axis->positive.begin(), axis->positive.end());
  }
  return keys;
}

// Button 2 on platform 1 gives 1 + 4 * 2 = 9, so "ui_icon_button_9"; platform must stay within 0
// to 3 or it runs into the next button's pictures.
std::string PadButtonSprite(int button, int platform) {
  // The first three buttons number 0-11 (four platforms each), the top one continues at 12.
  return "ui_icon_button_" + std::to_string(platform + 4 * button);
}

}  // namespace tumbleberry
