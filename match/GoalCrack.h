#pragma once
// A crack left on a goal where the ball struck it; shows one of its pictures at random.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tumbleberry {

class GoalCrack : public engine::Component {
 public:
  std::vector<std::string> sprites;

  // Picks the picture; the template adds the sprite renderer before this component.
  void Awake() override;
};

}  // namespace tumbleberry
