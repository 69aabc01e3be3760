#pragma once
// Venus: its speeds are kept for the scene, but nothing of it moves by itself.
#include <array>

#include "presentation/background/PlanetScenery.h"

namespace tumbleberry {

class PlanetVenus : public PlanetScenery {
 public:
  float venusSpeed = -0.004f;
  std::array<float, 6> starSpeed = {0.004f, 0.004f, 0.008f, 0.008f, 0.012f, 0.012f};
  std::array<float, 4> debrisSpeed = {-0.012f, -0.012f, -0.008f, -0.008f};
};

}  // namespace tumbleberry
