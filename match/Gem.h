#pragma once
// A decoration of the arena in a team's colour.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class Team;

class Gem : public engine::Component {
 public:
  std::array<std::string, 2> sprites{"gem_0", "gem_1"};
  engine::Ref<engine::SpriteRenderer> sr;
  Team* team = nullptr;

  void Awake() override;
  // Purple shows picture 0, any other team picture 1.
  void SetTeam(Team* _team);
};

}  // namespace tumbleberry
