/*
 * Plays the animator's current state from its start for a pooled effect and ends it through the
 * animator's event callback, or after a game-time delay when there is no state to play.
 */
#include "presentation/vfx/AnimatedVfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace tumbleberry {

void AnimatedVfx::Init() {
  Vfx::Init();
  animator = gameObject().GetComponent<engine::Animator>();
  // A handler that is already set stays, such as the one HideAtEnd installs when the effect is
  // built.
  if (animator && !animator->onEvent)
    animator->onEvent = [this](const std::string&) {
      if (isActive) End();
    };
}

void AnimatedVfx::Begin() {
  Vfx::Begin();
  if (animator && !animator->currentState().empty()) {
    animator->Play(animator->currentState(), 0);
    return;
  }
  Invoke("End", fallbackLifetime, [this] {
    if (isActive) End();
  });
}

void AnimatedVfx::SetTrigger(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace tumbleberry
