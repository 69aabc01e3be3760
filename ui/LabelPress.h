#pragma once
// A "press a button" label that blinks (0.2 s shown, 0.2 s hidden) until told to stop.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class LabelPress : public engine::Component {
 public:
  static constexpr float BLINKTIME = 0.2f;

  std::vector<std::string> sprites;
  // The label's picture in the scene; a canvas label uses its Image instead.
  engine::SpriteRenderer* sr = nullptr;

  void Awake() override;
  // Stops the blinking and leaves the label opaque.
  void StopBlinking();
  void SetSprite(int idx);
  bool isBlinking() const { return IsInvoking("Blink"); }

 private:
  void SetAlpha(float a);
  bool shown_ = true;
};

}  // namespace tumbleberry
