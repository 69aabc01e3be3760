/*
 * Folds what every controller and the Escape key report into one MenuInput value.
 */
#include "ui/MenuInput.h"

#include "engine/input/Input.h"
#include "input/Controller.h"

namespace tumbleberry {

MenuInput MenuInput::FromControllers() {
  MenuInput in;
  // When players hold opposite directions, up wins over down and right over left, so an axis stays
  // at -1, 0 or 1.
  if (Controller::AnyControlAxisDown(Controller::VERTICAL, Controller::UP)) in.vertical = 1;
  else if (Controller::AnyControlAxisDown(Controller::VERTICAL, Controller::DOWN)) in.vertical = -1;
  if (Controller::AnyControlAxisDown(Controller::HORIZONTAL, Controller::RIGHT)) in.horizontal = 1;
  else if (Controller::AnyControlAxisDown(Controller::HORIZONTAL, Controller::LEFT)) in.horizontal = -1;
  in.confirm = Controller::AnyControlButtonDown(Controller::CONFIRM);
  in.back = Controller::AnyControlButtonDown(Controller::BACK);
  // HasCurrent goes first, so with no current input Escape reads as not pressed.
  in.escape = engine::Input::HasCurrent() && engine::Input::Current().GetKeyDown(engine::Key::Escape);
  return in;
}

}  // namespace tumbleberry
