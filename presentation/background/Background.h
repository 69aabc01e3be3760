#pragma once
// The planet backdrops behind every screen; exactly one is shown. Kept for
// the whole run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class Background : public engine::Component {
 public:
  static constexpr int EARTH = 0;
  static constexpr int MARS = 1;
  static constexpr int VENUS = 2;
  static constexpr int JUPITER = 3;
  static constexpr int SATURN = 4;
  static constexpr int NEPTUNE = 5;
  static constexpr int RANDOM = 6;

  static inline Background* instance = nullptr;

  int id = EARTH;
  // One backdrop per id (the random-stage backdrop last); may be empty.
  std::vector<engine::ObjectRef> planets;
  // The match is paused: every planet animation stands still.
  bool gamePaused = false;

  void Awake() override;
  void OnDestroy() override;
  // Shows planets[id] and hides the others.
  void SetId(int _id);
};

}  // namespace tumbleberry
