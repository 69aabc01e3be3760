/*
 * Computes the centred view rectangle for a window and maps window points back through it.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::ForWindow(int windowW, int windowH) {
  Letterbox lb;
  if (windowW <= 0 || windowH <= 0) {
    lb.width = lb.height = lb.scale = 0;
    return lb;
  }
  // The tighter axis decides: 1920 x 1200 gives min(1, 1.11) = 1, so the view is 1080 high with
  // bars of 60.
  lb.scale = std::min(windowW / kViewWidth, windowH / kViewHeight);
  lb.width = kViewWidth * lb.scale;
  lb.height = kViewHeight * lb.scale;
  lb.x = (windowW - lb.width) * 0.5f;
  lb.y = (windowH - lb.height) * 0.5f;
  return lb;
}

Vec2 Letterbox::WindowToView(Vec2 window) const {
  // An empty window has scale 0, which must not be divided by.
  if (scale <= 0) return {};
  return {(window.x - x) / scale, (window.y - y) / scale};
}

bool Letterbox::ContainsWindowPoint(Vec2 window) const {
  return window.x >= x && window.y >= y && window.x < x + width && window.y < y + height;
}

}  // namespace engine
