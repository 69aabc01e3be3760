#pragma once
// Saturn drifts along the screen's diagonal and comes back mirrored in y.
#include "presentation/background/PlanetScenery.h"

namespace tumbleberry {

class PlanetSaturn : public PlanetScenery {
 public:
  engine::ObjectRef saturn;
  float saturnSpeedX = 0.004f;
  float saturnSpeedY = 0;

  void Start() override;
  void Step() override;
};

}  // namespace tumbleberry
