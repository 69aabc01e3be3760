#pragma once
// The prompt that shows which button starts an ultra. In trade-show builds
// F6 steps through the gamepad families whose glyphs the prompts show.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace tumbleberry {

class BtnRage : public engine::Component {
 public:
  engine::Animator* anim = nullptr;

  void Awake() override;
  void Update() override;
  // Kept for the screens that call it; the prompt needs no change.
  void UpdateAnim() {}
};

}  // namespace tumbleberry
