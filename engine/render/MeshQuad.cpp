/*
 * Adds one quad without a sprite, placed about its pivot.
 */
#include "engine/render/MeshQuad.h"

#include "engine/render/Affine2.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {

void MeshQuad::Collect(DrawListBuilder& out) {
  // Size 2 x 1 with a centred pivot gives lo = (-1, -0.5).
  Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
  out.AddQuad(-1, out.worldToView() * Affine2::LocalToWorld(transform()), lo, lo + size, color);
}

}  // namespace engine
