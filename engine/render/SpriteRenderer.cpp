/*
 * Places a sprite's rectangle about its pivot, then transforms it for drawing or for a world-space
 * box. LocalRect holds the sizing rule shared by Collect, LocalSize and bounds; Collect takes its
 * art from the builder, the other two from the current drawing system.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Letterbox.h"

namespace engine {

bool SpriteRenderer::LocalRect(const ArtManifest& art, int index, Vec2& lo, Vec2& hi) const {
  if (index < 0) return false;
  const SpriteInfo& info = art.sprite(index);
  Vec2 s = size;
  // The override needs both sides above zero. Otherwise the manifest decides, with ui sprites
  // converted from pixels: 80 wide becomes 2 units.
  if (s.x <= 0 || s.y <= 0) s = info.ui ? info.size / kViewPixelsPerUnit : info.size;
  lo = {-info.pivot.x * s.x, -info.pivot.y * s.y};
  hi = lo + s;
  return true;
}

Vec2 SpriteRenderer::LocalSize() const {
  const DrawSystem* ds = DrawSystem::Current();
  Vec2 lo, hi;
  if (!ds || !LocalRect(ds->art(), ds->art().FindSprite(sprite), lo, hi)) return {};
  return hi - lo;
}

Rect2 SpriteRenderer::bounds() const {
  Vec2 pos = transform().position().xy();
  const DrawSystem* ds = DrawSystem::Current();
  Vec2 lo, hi;
  if (!ds || !LocalRect(ds->art(), ds->art().FindSprite(sprite), lo, hi)) return {pos, pos};
  Affine2 m = Affine2::LocalToWorld(transform());
  // Under rotation any corner can be the outermost, so all four are measured.
  Vec2 c[4] = {m.Apply(lo), m.Apply(hi), m.Apply({lo.x, hi.y}), m.Apply({hi.x, lo.y})};
  Rect2 r{c[0], c[0]};
  for (Vec2 p : c) {
    r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
    r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
  }
  return r;
}

void SpriteRenderer::Collect(DrawListBuilder& out) {
  int index = out.ResolveSprite(sprite);
  Vec2 lo, hi;
  if (!LocalRect(out.art(), index, lo, hi)) return;
  Affine2 m = out.worldToView() * Affine2::LocalToWorld(transform());
  // The flip is multiplied on the right, so it mirrors about the pivot before the object's
  // rotation applies.
  if (flipX || flipY) m = m * Affine2::Scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
  out.AddQuad(index, m, lo, hi, color);
}

}  // namespace engine
