/*
 * Awake stores the rest position and lifts the caption above it; Play then tweens to heights taken
 * from that stored position.
 */
#include "presentation/hud/LabelRound.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/SpriteSet.h"

namespace tumbleberry {

void LabelRound::Awake() {
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  restPosition = transform().position();
  transform().SetPosition(restPosition + engine::Vec3{0, OFFSET, 0});
}

void LabelRound::SetSprite(int idx) {
  sprite = idx;
  ShowSprite(sr, sprites, idx);
}

void LabelRound::Play(float delay, float outDelay) {
  auto& tweens = gameObject().runtime().tweens();
  tweens.MoveY(&gameObject(), restPosition.y, MOVETIME).SetDelay(delay).SetClock(engine::Clock::Game);
  // Both delays start at the call: Play(0.5, 2) arrives at 0.9 s, leaves at 2 s and is away at 2.4
  // s.
  tweens.MoveY(&gameObject(), restPosition.y + OFFSET, MOVETIME)
      .SetDelay(outDelay)
      .SetEase(engine::Ease::InQuad)
      .SetClock(engine::Clock::Game);
}

}  // namespace tumbleberry
