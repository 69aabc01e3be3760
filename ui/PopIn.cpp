/*
 * Starts the object at a fraction of the scale it has at Start and tweens back to it, so 1 begins
 * at 0.6.
 */
#include "ui/PopIn.h"

#include "engine/core/Runtime.h"

namespace tumbleberry {

void PopIn::Start() {
  engine::Vec3 target = transform().localScale;
  transform().localScale = target * fromScale;
  gameObject().runtime().tweens().Scale(&gameObject(), target, duration).SetEase(engine::Ease::OutBack)
      .SetClock(engine::Clock::Game);
}

}  // namespace tumbleberry
