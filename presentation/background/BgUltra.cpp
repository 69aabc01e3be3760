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
  WakeUpdate();  // its loop runs the other way: a look at where it stands
  int idx = Team::IndexOf(teamId);
  if (sr && idx >= 0) sr->sprite = sprites[idx];
  // The band's chevrons face right, the way the purple band runs; the yellow
  // one runs left, so its picture is mirrored like every yellow object.
  if (sr) sr->flipX = teamId < 0;
}

void BgUltra::Move(float) {
  isMoving = true;
  WakeUpdate();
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
  // A band at rest inside its loop is left as it is: it sleeps until it moves.
  if (!isMoving && transform().localPosition.x * static_cast<float>(teamId) - LOOP < 0) {
    SleepUpdate();
    return;
  }
  float& x = transform().localPosition.x;
  if (isMoving) x += speed * static_cast<float>(teamId) * engine::Time::deltaTime();
  if (x * static_cast<float>(teamId) - LOOP >= 0) x -= 2 * LOOP * static_cast<float>(teamId);
}

}  // namespace tumbleberry
