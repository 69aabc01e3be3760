#pragma once
// A user-interface element that draws inside its object's RectTransform
// (images, texts). Graphics draw when a Canvas above them is walked, in
// hierarchy order: later siblings and children on top.
#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class DrawListBuilder;

class Graphic : public Component {
 public:
  // Adds this element; `toView` maps its local canvas pixels (y up, origin at
  // the pivot) to view pixels; `rect` is its rectangle in that space.
  virtual void CollectUI(DrawListBuilder& out, const Affine2& toView, const Rect2& rect) = 0;
};

}  // namespace engine
