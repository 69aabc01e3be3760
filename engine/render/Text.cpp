/*
 * Passes a visible text to the draw list with its rectangle and scale.
 */
#include "engine/render/Text.h"

#include <cmath>

#include "engine/render/DrawListBuilder.h"

namespace engine {

void Text::CollectUI(DrawListBuilder& out, const Affine2& toView, const Rect2& rect) {
  if (text.empty() || fontSize <= 0) return;
  // The determinant is an area factor, so its root is the mean scale: 4 by 1 gives 2.
  float scale = std::sqrt(std::fabs(toView.Determinant()));
  out.AddText(*this, toView, rect.min, rect.max, color, scale);
}

}  // namespace engine
