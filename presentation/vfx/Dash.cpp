/*
 * Begin starts a fade that calls End when it completes, and End makes the pooled image opaque
 * again.
 */
#include "presentation/vfx/Dash.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SpriteSet.h"

namespace tumbleberry {

void Dash::Begin() {
  Vfx::Begin();
  auto& tweens = gameObject().runtime().tweens();
  // A fade left from an earlier use would otherwise run against the new one.
  tweens.Kill(&gameObject());
  tweens.Fade(&gameObject(), 0, FADETIME).SetClock(engine::Clock::Game).OnComplete([this] { End(); });
}

void Dash::End() {
  gameObject().runtime().tweens().Kill(&gameObject());
  if (sr) sr->color.a = 1;
  Vfx::End();
}

void Dash::SetSprite(int idx) { ShowSprite(sr, sprites, idx); }

}  // namespace tumbleberry
