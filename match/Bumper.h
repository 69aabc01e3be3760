#pragma once
// A round bumper of the bumper arena; the ball bounces off it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

namespace tumbleberry {

class Bumper : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  void Awake() override;
  // Plays the hit animation.
  void GetHit();
};

}  // namespace tumbleberry
