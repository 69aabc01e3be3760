#pragma once
// A pooled effect drawn by an animation; its animation ends it at its last
// frame (any one-shot state reaching its end calls End).
#include "match/Vfx.h"

namespace engine {
class Animator;
}

namespace tumbleberry {

class AnimatedVfx : public Vfx {
 public:
  engine::Animator* animator = nullptr;
  // Seconds of game time after which an effect whose animation cannot play
  // (no art loaded, as in headless runs) frees itself.
  float fallbackLifetime = 0.5f;

  void Init() override;
  // Restarts the current state from its beginning.
  void Begin() override;
  void SetTrigger(const std::string& trigger) override;
};

}  // namespace tumbleberry
