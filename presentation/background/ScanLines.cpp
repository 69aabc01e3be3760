/*
 * Switches the overlay's alpha between 0 and 1 on a key press.
 */
#include "presentation/background/ScanLines.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "ui/Tint.h"

namespace tumbleberry {

// Agrees with isHidden starting as true, so the first Toggle shows the lines.
void ScanLines::Awake() { SetAlphaOf(gameObject(), 0); }

void ScanLines::Toggle() {
  isHidden = !isHidden;
  SetAlphaOf(gameObject(), isHidden ? 0.f : 1.f);
}

void ScanLines::Update() {
  if (engine::Input::HasCurrent() && engine::Input::Current().GetKeyDown(engine::Key::U)) Toggle();
}

}  // namespace tumbleberry
