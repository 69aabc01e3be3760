/*
 * Begin makes the image opaque white, and each physics step then shrinks its alpha until End is
 * called.
 */
#include "presentation/vfx/BallTrail.h"

#include "engine/render/SpriteRenderer.h"
#include "ui/SpriteSet.h"

namespace tumbleberry {
namespace {

constexpr float kFade = 0.9f;
// 0.9^43 is about 0.0108 and 0.9^44 about 0.0097, so an image ends on its 44th step.
constexpr float kGone = 0.01f;

}  // namespace

void BallTrail::Begin() {
  Vfx::Begin();
  alpha = 1;
  if (sr) sr->color = {1, 1, 1, 1};
}

void BallTrail::FixedUpdate() {
  if (!isActive) return;
  alpha *= kFade;
  if (sr) sr->color = {1, 1, 1, alpha};
  if (alpha <= kGone) End();
}

void BallTrail::SetSprite(int idx) { ShowSprite(sr, sprites, idx); }

}  // namespace tumbleberry
