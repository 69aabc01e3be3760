#pragma once
// The planet backdrops behind every screen; exactly one is shown. Kept for
// the whole run.
#include <vector>

#include "engine/core/GameObject.h"
#include "match/Backdrop.h"

namespace tumbleberry {

class Background : public Backdrop {
 public:
  static constexpr int EARTH = 0;
  static constexpr int MARS = 1;
  static constexpr int VENUS = 2;
  static constexpr int JUPITER = 3;
  static constexpr int SATURN = 4;
  static constexpr int NEPTUNE = Backdrop::NEPTUNE;
  static constexpr int RANDOM = 6;

  static inline Background* instance = nullptr;

  // One backdrop per id (the random-stage backdrop last); may be empty.
  std::vector<engine::ObjectRef> planets;
  void Awake() override;
  void OnDestroy() override;
  // Shows planets[id] and hides the others.
  void SetId(int _id) override;
};

}  // namespace tumbleberry
