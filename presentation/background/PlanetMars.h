#pragma once
// Mars: the planet drifting right, six star layers and four satellites.
#include <array>
#include <vector>

#include "presentation/background/PlanetScenery.h"

namespace tumbleberry {

class PlanetMars : public PlanetScenery {
 public:
  engine::ObjectRef mars;
  std::vector<engine::ObjectRef> stars;
  std::vector<engine::ObjectRef> satellites;
  float marsSpeed = 0.004f;
  std::array<float, 6> starSpeed = {0.004f, 0.004f, 0.008f, 0.008f, 0.012f, 0.012f};
  std::array<float, 4> satSpeed = {-0.03f, 0.008f, -0.014f, 0.04f};

  void Start() override;
  void Step() override;
};

}  // namespace tumbleberry
