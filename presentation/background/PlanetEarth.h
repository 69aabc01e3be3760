#pragma once
// Earth: bobbing clouds, a drifting moon and six star layers.
#include <array>
#include <vector>

#include "presentation/background/PlanetScenery.h"

namespace tumbleberry {

class PlanetEarth : public PlanetScenery {
 public:
  engine::ObjectRef clouds;  // parent of the cloud objects
  engine::ObjectRef moon;
  std::vector<engine::ObjectRef> stars;
  float moonSpeed = -0.006f;
  std::array<float, 6> starSpeed = {-0.004f, -0.004f, -0.008f, -0.008f, -0.012f, -0.012f};

  void Start() override;
  void Step() override;

 protected:
  // Each cloud bobs up by 0.3-0.5 units and back, 1-2 s each way, for ever.
  void OnShown() override;
};

}  // namespace tumbleberry
