#pragma once
// Neptune bobs between its start height and 2 units below, easing off after
// each turn; six star layers drift as on Earth.
#include <array>
#include <vector>

#include "presentation/background/PlanetScenery.h"

namespace tumbleberry {

class PlanetNeptune : public PlanetScenery {
 public:
  engine::ObjectRef neptune;
  std::vector<engine::ObjectRef> stars;
  std::array<float, 6> starSpeed = {-0.004f, -0.004f, -0.008f, -0.008f, -0.012f, -0.012f};
  float minY = 0;
  float maxY = 0;
  float neptuneDefSpeed = -0.02f;
  float neptuneSpeed = 0;

  void Start() override;
  void Step() override;
};

}  // namespace tumbleberry
