/*
 * Follows a list of named directions, taking at most one step per Check call, and returns true in
 * the call that completes it. It has to be called repeatedly; a wrong direction leaves the
 * progress alone, and only too long a gap resets it.
 */
#include "input/KeyCombo.h"

#include "engine/core/Time.h"
#include "input/Controller.h"

namespace tumbleberry {
namespace {

bool StepHeld(const std::string& step) {
  if (step == "up") return Controller::AnyControlAxisDown(Controller::VERTICAL, Controller::UP);
  if (step == "down") return Controller::AnyControlAxisDown(Controller::VERTICAL, Controller::DOWN);
  if (step == "left") return Controller::AnyControlAxisDown(Controller::HORIZONTAL, Controller::LEFT);
  if (step == "right") return Controller::AnyControlAxisDown(Controller::HORIZONTAL, Controller::RIGHT);
  return false;
}

}  // namespace

bool KeyCombo::Check() {
  float t = engine::Time::time();
  if (t > timeLastButtonPressed + allowedTimeBetweenButtons) currentIndex = 0;
  // An empty list stops here and so never counts as completed.
  if (currentIndex >= static_cast<int>(buttons.size())) return false;
  if (StepHeld(buttons[currentIndex])) {
    timeLastButtonPressed = t;
    ++currentIndex;
  }
  if (currentIndex >= static_cast<int>(buttons.size())) {
    currentIndex = 0;
    return true;
  }
  return false;
}

}  // namespace tumbleberry
