#include "presentation/background/BgUltra.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Character.h"
#include "match/Team.h"

namespace tumbleberry {

void BgUltra::Awake() { sr = gameObject().GetComponent<engine::SpriteRenderer>(); }

void BgUltra::SetChara(Character* c) {
  chara = c;
  teamId = c && c->team ? c->team->id : 1;
  int idx = Team::IndexOf(teamId);
  if (sr && idx >= 0) sr->sprite = sprites[idx];
  // The band's chevrons face right, the way the purple band runs; the yellow
  // one runs left, so its picture is mirrored like every yellow object.
  if (sr) sr->flipX = teamId < 0;
}

void BgUltra::Move(float) {
  isMoving = true;
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  tweens.Fade(&gameObject(), 1, FADETIME).SetClock(engine::Clock::Game);
}

void BgUltra::Stop() {
  isMoving = false;
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  tweens.Fade(&gameObject(), 0, FADETIME).SetClock(engine::Clock::Game);
}

void BgUltra::Update() {
  engine::Vec3 p = transform().localPosition;
  if (isMoving) p.x += speed * static_cast<float>(teamId) * engine::Time::deltaTime();
  if (p.x * static_cast<float>(teamId) - LOOP >= 0) p.x -= 2 * LOOP * static_cast<float>(teamId);
  transform().localPosition = p;
}

}  // namespace tumbleberry
