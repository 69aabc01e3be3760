#pragma once
// A UI picture filling its RectTransform: a sprite of the art manifest, or a
// plain coloured rectangle when no sprite is set. fillAmount below 1 shows
// only part of it, for bars that fill horizontally.
#include <string>

#include "engine/core/Tintable.h"
#include "engine/render/Graphic.h"

namespace engine {

class Image : public Graphic, public Tintable {
 public:
  enum class FillOrigin { Left, Right };

  std::string sprite;  // empty: a solid rectangle of `color`; unknown: nothing
  Color color;
  float fillAmount = 1;  // 0..1 of the width shown
  FillOrigin fillOrigin = FillOrigin::Left;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // Sizes the RectTransform to the sprite's own size (canvas pixels; world
  // sizes count 40 pixels a unit). Needs the drawing system's art.
  void SetNativeSize();

  void CollectUI(DrawListBuilder& out, const Affine2& toView, const Rect2& rect) override;
};

}  // namespace engine
