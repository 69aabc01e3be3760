#pragma once
// The "P1"-style marker over a fighter at the start of a round.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class PlayerPointer : public engine::Component {
 public:
  // Pictures by player number (0: a computer player).
  std::vector<std::string> sprites = {"hud_pointer_0", "hud_pointer_1", "hud_pointer_2", "hud_pointer_3",
                                      "hud_pointer_4"};
  engine::SpriteRenderer* sr = nullptr;
  bool isEnded = false;

  void Awake() override;
  void SetSprite(int idx);
  // Bobs one unit down and back for ever (0.2 s each way, in-quad).
  void Begin();
  // Fades out over 0.2 s, then Kill.
  void End();
  // Stops the marker's tweens.
  void Kill();
};

}  // namespace tumbleberry
