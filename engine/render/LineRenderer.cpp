/*
 * Adds one segment for each pair of neighbouring points, plus a closing one for loops.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Affine2.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {

void LineRenderer::Collect(DrawListBuilder& out) {
  size_t n = points.size();
  if (n < 2 || width <= 0) return;
  Affine2 m = useWorldSpace ? out.worldToView() : out.worldToView() * Affine2::LocalToWorld(transform());
  for (size_t i = 0; i + 1 < n; ++i) out.AddSegment(m, points[i].xy(), points[i + 1].xy(), width, color);
  // Two points are already joined by their single segment, so closing needs a third.
  if (loop && n > 2) out.AddSegment(m, points[n - 1].xy(), points[0].xy(), width, color);
}

}  // namespace engine
