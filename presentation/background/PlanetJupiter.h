#pragma once
// Jupiter: its bob range is set up when the scene starts; it does not move by itself.
#include "presentation/background/PlanetScenery.h"

namespace tumbleberry {

class PlanetJupiter : public PlanetScenery {
 public:
  float minY = 0;
  float maxY = 0;
  float jupiterDefSpeed = 0.016f;
  float jupiterSpeed = 0;

  void Start() override {
    maxY = minY + 1;
    jupiterSpeed = jupiterDefSpeed;
  }
};

}  // namespace tumbleberry
