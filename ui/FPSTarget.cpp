/*
 * Turns vertical sync off once in Awake, then compares the rate on each update and sets it only
 * when it differs.
 */
#include "ui/FPSTarget.h"

#include "engine/render/Screen.h"

namespace tumbleberry {

void FPSTarget::Awake() {
  engine::Screen::SetVSync(false);
  engine::Screen::SetTargetFrameRate(target);
}

void FPSTarget::Update() {
  if (engine::Screen::targetFrameRate() != target) engine::Screen::SetTargetFrameRate(target);
}

}  // namespace tumbleberry
