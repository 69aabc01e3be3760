#pragma once
// The round caption ("ROUND" / "FINAL ROUND") and its number.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class LabelRound : public engine::Component {
 public:
  static constexpr float MOVETIME = 0.4f;
  // Height above its rest position from which the caption drops in and to which it leaves.
  static constexpr float OFFSET = 14.f;

  std::vector<std::string> sprites;
  engine::SpriteRenderer* sr = nullptr;
  int sprite = 0;
  // Where the caption rests while shown (world units).
  engine::Vec3 restPosition{};

  void Awake() override;
  void SetSprite(int idx);
  // Drops into view after `delay` s of game time and leaves after `outDelay` s.
  void Play(float delay, float outDelay);
};

}  // namespace tumbleberry
