/*
 * Imitates a turn by scaling the width with the cosine of a growing angle.
 */
#include "ui/Rotate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace tumbleberry {

void Rotate::Start() {
  angle = {0, 0, transform().localRotation};
  baseScaleX_ = transform().localScale.x;
}

void Rotate::Update() {
  angle.y += SPEED * engine::Time::deltaTime();
  // At 60 degrees the width is half, at 180 full but mirrored.
  transform().localScale.x = baseScaleX_ * std::cos(angle.y * engine::kDeg2Rad);
}

}  // namespace tumbleberry
