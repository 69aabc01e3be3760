#pragma once
// Fits the fixed 16:9 view into a window of any size: the largest centred
// rectangle of that shape, with black bars on the two remaining sides.
#include "engine/core/Math.h"

namespace engine {

// The view is laid out in "view pixels": the canvas reference resolution.
constexpr float kViewWidth = 1920;
constexpr float kViewHeight = 1080;
// World units the view spans (1 unit = 40 view pixels).
constexpr float kViewWorldWidth = 48;
constexpr float kViewWorldHeight = 27;
constexpr float kViewPixelsPerUnit = kViewHeight / kViewWorldHeight;

struct Letterbox {
  // The view's rectangle in window pixels.
  float x = 0, y = 0, width = kViewWidth, height = kViewHeight;
  // Window pixels per view pixel.
  float scale = 1;

  // Letterbox for a window of `windowW` x `windowH` pixels (an empty window gives scale 0).
  static Letterbox ForWindow(int windowW, int windowH);
  Vec2 ViewToWindow(Vec2 view) const { return {x + view.x * scale, y + view.y * scale}; }
  // Window pixels to view pixels; points in the bars fall outside 0..1920 x 0..1080.
  Vec2 WindowToView(Vec2 window) const;
  bool ContainsWindowPoint(Vec2 window) const;
};

}  // namespace engine
