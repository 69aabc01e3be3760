/*
 * Draws a UI rectangle as a sprite or a flat colour, cut to a horizontal fill, and can size that
 * rectangle from the sprite.
 */
#include "engine/render/Image.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  const DrawSystem* ds = DrawSystem::Current();
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!ds || !rt) return;
  int idx = ds->art().FindSprite(sprite);
  if (idx < 0) return;
  const SpriteInfo& info = ds->art().sprite(idx);
  // World sprites are measured in units, so one of 2 x 1 units becomes 80 x 40 canvas pixels.
  Vec2 px = info.ui ? info.size : info.size * kViewPixelsPerUnit;
  rt->SetWidth(px.x);
  rt->SetHeight(px.y);
}

void Image::CollectUI(DrawListBuilder& out, const Affine2& toView, const Rect2& rect) {
  int idx = -1;
  // Only a named sprite that fails to resolve stops here; with no name, idx stays -1 and draws a
  // plain rectangle.
  if (!sprite.empty() && (idx = out.ResolveSprite(sprite)) < 0) return;
  float fill = Clamp01(fillAmount);
  if (fill <= 0) return;
  Vec2 lo = rect.min, hi = rect.max;
  float w = (hi.x - lo.x) * fill;
  if (fillOrigin == FillOrigin::Left) hi.x = lo.x + w;
  else lo.x = hi.x - w;
  DrawItem* it = out.AddQuad(idx, toView, lo, hi, color);
  if (!it) return;
  // Cropping the picture by the same share as the quad keeps it from being squeezed: a fill of
  // 0.25 from the right starts at u0 = 0.75.
  if (fillOrigin == FillOrigin::Left) it->u1 = fill;
  else it->u0 = 1 - fill;
}

}  // namespace engine
