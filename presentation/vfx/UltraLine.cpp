#include "presentation/vfx/UltraLine.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Character.h"
#include "match/Team.h"

namespace tumbleberry {

void UltraLine::Awake() { sr = gameObject().GetComponent<engine::SpriteRenderer>(); }

void UltraLine::Init(Character* _chara, int _type) {
  chara = _chara;
  type = _type;
  teamId = _chara && _chara->team ? _chara->team->id : 1;
  WakeUpdate();  // its run goes the other way: a look at where it stands
  int k = type + 2 * Team::IndexOf(teamId) - 1;
  if (sr && k >= 0 && k < static_cast<int>(sprites.size())) sr->sprite = sprites[k];
  transform().localScale = {static_cast<float>(teamId), 1, 0};
}

void UltraLine::Move(float) {
  isMoving = true;
  WakeUpdate();
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  tweens.Fade(&gameObject(), 1, FADETIME).SetClock(engine::Clock::Game);
}

void UltraLine::Stop() {
  isMoving = false;
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  tweens.Fade(&gameObject(), 0, FADETIME).SetClock(engine::Clock::Game);
}

void UltraLine::Update() {
  // A line at rest inside its run is left as it is: it sleeps until it moves.
  if (!isMoving && transform().localPosition.x * static_cast<float>(teamId) - maxX < 0) {
    SleepUpdate();
    return;
  }
  float& x = transform().localPosition.x;
  float speed = type == 1 ? speed1 : speed2;
  if (isMoving) x += speed * static_cast<float>(teamId) * engine::Time::deltaTime();
  if (x * static_cast<float>(teamId) - maxX >= 0) x -= 2 * maxX * static_cast<float>(teamId);
}

}  // namespace tumbleberry
