#pragma once
// Spins its object about the vertical axis at 100 degrees a second; drawn
// flat, the turn shows as the picture narrowing and widening (and mirroring
// on its far side).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class Rotate : public engine::Component {
 public:
  static constexpr float SPEED = 100;  // degrees per second
  // Angles about x, y and z, degrees.
  engine::Vec3 angle{};

  void Start() override;
  void Update() override;

 private:
  float baseScaleX_ = 1;
};

}  // namespace tumbleberry
