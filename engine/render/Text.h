#pragma once
// A UI text laid out in its RectTransform: font family (found through the
// system's fonts), size in canvas pixels, alignment, line spacing, outline,
// drop shadow, colour tags and right-to-left lines. The backend shapes and
// rasterises it; the text's look is all here.
#include <string>

#include "engine/core/Tintable.h"
#include "engine/render/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic, public Tintable {
 public:
  std::string text;  // UTF-8; '\n' breaks lines
  std::string font = "Noto Sans";  // family name, e.g. "Noto Sans CJK JP", "Noto Sans Arabic"
  bool bold = false;
  float fontSize = 36;  // canvas pixels
  Color color;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;  // multiple of the font's line height
  bool wrap = true;       // break lines at the rectangle's width
  bool richText = true;   // read <color=#RRGGBB>..</color> tags
  bool rightToLeft = false;
  Color outlineColor{0, 0, 0, 1};
  float outlineSize = 0;  // canvas pixels; 0: no outline
  Color shadowColor{0, 0, 0, 0.5f};
  Vec2 shadowOffset{0, 0};  // canvas pixels, y up; (0, 0): no shadow

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // 0 left, 1 centre, 2 right; 0 top, 1 middle, 2 bottom.
  int horizontalAlign() const { return static_cast<int>(alignment) % 3; }
  int verticalAlign() const { return static_cast<int>(alignment) / 3; }
  void SetHorizontalAlign(int h) { alignment = static_cast<TextAnchor>(verticalAlign() * 3 + h % 3); }
  bool hasShadow() const { return shadowColor.a > 0 && (shadowOffset.x != 0 || shadowOffset.y != 0); }

  void CollectUI(DrawListBuilder& out, const Affine2& toView, const Rect2& rect) override;
};

}  // namespace engine
