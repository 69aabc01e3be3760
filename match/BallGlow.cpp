/*
 * Animates the glow's scale and picks its sprite from shape and owner. A looping pulse runs until
 * Shake pauses it for a wobble, whose completion calls Idle to resume it.
 */
#include "match/BallGlow.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

namespace tumbleberry {

namespace {
constexpr float kRestScale = 0.9f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.1f;
}  // namespace

void BallGlow::Awake() {
  if (sprites[0].empty())
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i] = "ball_glow_" + std::to_string(i);
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  transform().localScale = {kRestScale, kRestScale, 1};
}

void BallGlow::Start() { Idle(); }

void BallGlow::SetShape(int _shape) {
  shape = _shape;
  if (!sr) return;
  // Each owner has a circle and an oval: shape 1 of team -1 gives 1 + 4 = 5. ULTRA ignores the
  // owner.
  int k = teamId == 0 ? 0 : (teamId == 1 ? 2 : 4);
  sr->sprite = shape == ULTRA ? sprites[ULTRA] : sprites[static_cast<size_t>(shape + k)];
}

const std::string& BallGlow::currentSprite() const {
  static const std::string none;
  return sr ? sr->sprite : none;
}

void BallGlow::Shake() {
  auto& tweens = engine::Runtime::Current().tweens();
  pulse_.Pause();
  shake_.Kill();
  transform().localScale = {1, 1, 1};
  shake_ = tweens.ShakeScale(&gameObject(), 0.6f, {0.4f, 0.4f, 0}).SetClock(engine::Clock::Game).OnComplete([this] { Idle(); });
}

void BallGlow::Idle() {
  // Shake only pauses the pulse, so it is resumed here; a second loop would fight it over the same
  // scale.
  if (pulse_.IsActive()) {
    pulse_.Play();
    return;
  }
  pulse_ = engine::Runtime::Current()
               .tweens()
               .Scale(&gameObject(), {kPulseScale, kPulseScale, 1}, kPulseTime)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Yoyo)
               .SetClock(engine::Clock::Game);
}

}  // namespace tumbleberry
