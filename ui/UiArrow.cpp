/*
 * Swings the arrow between its rest x and a point REACH away, on real time.
 */
#include "ui/UiArrow.h"

#include "engine/core/Runtime.h"

namespace tumbleberry {

void UiArrow::Animate() {
  defX = transform().localPosition.x;
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  // An x scale of exactly 1 swings left, from 5 to 4.4.
  float to = transform().localScale.x == 1 ? defX - REACH : defX + REACH;
  tweens.LocalMoveX(&gameObject(), to, TIME)
      .SetEase(engine::Ease::OutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetClock(engine::Clock::Real);
}

}  // namespace tumbleberry
