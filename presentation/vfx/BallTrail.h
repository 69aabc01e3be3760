#pragma once
// One fading image of the ball's trail: its alpha drops by a tenth every
// physics step and the image frees itself at 0.01.
#include <string>
#include <vector>

#include "match/Vfx.h"

namespace tumbleberry {

class BallTrail : public Vfx {
 public:
  // Pictures: 0 neutral, 1 purple, 2 yellow, +2 for a power ball.
  std::vector<std::string> sprites;
  float alpha = 1;

  void Begin() override;
  void FixedUpdate() override;
  void SetSprite(int idx) override;
};

}  // namespace tumbleberry
