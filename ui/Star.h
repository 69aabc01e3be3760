#pragma once
// A star drifting left behind a menu screen: a kinematic body moving at
// `speed` units per second; past x = -48 it reappears 96 units to the
// right, so a field of stars twice the screen's width drifts forever.
#include "engine/core/Component.h"

namespace tumbleberry {

class Star : public engine::Component {
 public:
  // Units per second, leftwards.
  float speed = 1;

  void Start() override;
  void Update() override;
};

}  // namespace tumbleberry
