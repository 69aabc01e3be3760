#pragma once
// The glow around the ball: breathes gently, takes the owner's colour and the
// ball's shape, and shakes when the ball hits something.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class BallGlow : public engine::Component {
 public:
  // The power ball's glow.
  static constexpr int ULTRA = 6;

  // Neutral circle/oval, purple circle/oval, yellow circle/oval, power ball.
  std::array<std::string, 7> sprites;
  engine::Ref<engine::SpriteRenderer> sr;
  int shape = 0;
  int teamId = 0;

  void Awake() override;
  void Start() override;

  // Remembered for the next SetShape.
  void SetTeamId(int _teamId) { teamId = _teamId; }
  // A ball shape (0 circle, 1 oval) or ULTRA.
  void SetShape(int _shape);
  // A short wobble of the scale, then back to breathing.
  void Shake();
  void Idle();

  const std::string& currentSprite() const;

 private:
  engine::Tween pulse_;
  engine::Tween shake_;
};

}  // namespace tumbleberry
