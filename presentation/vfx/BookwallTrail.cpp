/*
 * Fades a pooled image with a tween whose completion calls End, which restores full alpha for the
 * next use.
 */
#include "presentation/vfx/BookwallTrail.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SpriteSet.h"

namespace tumbleberry {

void BookwallTrail::Begin() {
  Vfx::Begin();
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  tweens.Fade(&gameObject(), 0, FADETIME).SetClock(engine::Clock::Game).OnComplete([this] { End(); });
}

void BookwallTrail::End() {
  // When End comes early, this stops the old fade from dimming the reused image or ending it
  // again.
  gameObject().runtime().tweens().Kill(&gameObject());
  if (sr) sr->color.a = 1;
  Vfx::End();
}

void BookwallTrail::SetSprite(int idx) { ShowSprite(sr, sprites, idx); }

}  // namespace tumbleberry
