#pragma once
// A crack left on a goal where the ball struck it; shows one of its pictures at random.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace tumbleberry {

class GoalCrack : public engine::Component {
 public:
  GoalCrack() = default;
  explicit GoalCrack(std::vector<std::string> _sprites) : sprites(std::move(_sprites)) {}

  std::vector<std::string> sprites;

  // Picks the picture; the template adds the sprite renderer before this component.
  void Awake() override;
};

}  // namespace tumbleberry
