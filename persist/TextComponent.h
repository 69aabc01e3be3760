#pragma once
// Sets the outline thickness and the drop shadow of the text on its object,
// the way every screen styles its texts per language.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace tumbleberry {

class TextComponent : public engine::Component {
 public:
  // Index of the drop shadow among the text's shadow-type effects (two outlines first).
  static constexpr int SHADOW = 2;

  // The two outline offsets; the text's outline is as thick as the larger.
  std::array<engine::Vec2, 2> outline{};
  // True when the text was made with a drop shadow, so `shadow` has three entries.
  bool hasDropShadow = false;

  void Awake() override;

  // Outline offsets (size, 0) and (0, size); in Chinese the drop shadow comes on.
  void Setting(float size);
  // Drop shadow off, then Setting(size). `isSpecial` changes nothing.
  void Setting(bool isSpecial, float size);
  void SetShadow(bool active);
  bool shadowOn() const { return shadowOn_; }
  // Number of shadow-type effects: the outlines and, when present, the drop shadow.
  int shadowCount() const { return hasDropShadow ? 3 : 2; }

 private:
  void Apply();
  engine::Text* text_ = nullptr;
  engine::Vec2 dropShadowOffset_{};
  bool shadowOn_ = false;
};

}  // namespace tumbleberry
