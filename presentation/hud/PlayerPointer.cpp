/*
 * Begin starts an endless bob and End a fade whose completion kills the tweens, the bob included.
 */
#include "presentation/hud/PlayerPointer.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SpriteSet.h"

namespace tumbleberry {

void PlayerPointer::Awake() { sr = gameObject().GetComponent<engine::SpriteRenderer>(); }

// An index without a picture falls back to picture 0.
void PlayerPointer::SetSprite(int idx) {
  int n = static_cast<int>(sprites.size());
  ShowSprite(sr, sprites, idx >= 0 && idx < n ? idx : 0);
}

void PlayerPointer::Begin() {
  auto& tweens = gameObject().runtime().tweens();
  // The bob is measured from the height at the call, so place the marker before Begin.
  tweens.MoveY(&gameObject(), transform().position().y - 1, 0.2f)
      .SetEase(engine::Ease::InQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetClock(engine::Clock::Game);
}

void PlayerPointer::End() {
  isEnded = true;
  gameObject().runtime().tweens().Fade(&gameObject(), 0, 0.2f).SetClock(engine::Clock::Game).OnComplete([this] {
    Kill();
  });
}

void PlayerPointer::Kill() { gameObject().runtime().tweens().Kill(&gameObject()); }

}  // namespace tumbleberry
