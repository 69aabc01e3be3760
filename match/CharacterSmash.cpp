// The fighter's swing: its state machine, the hit zone and what a hit does to the ball.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "input/Controller.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/FindInParents.h"
#include "match/Team.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec2;

void Character::SetSmashState(int nextState) {
  ApplySmashState(nextState);
  // A doppelganger swings with its owner, and so would a copy of the copy.
  Character* copy = doppelganger.get();
  for (int depth = 0; copy && depth < 2; ++depth) {
    if (copy->isDead) break;
    copy->ApplySmashState(nextState);
    copy = copy->doppelganger.get();
  }
}

void Character::ApplySmashState(int nextState) {
  switch (nextState) {
    case SS_NORMAL:
      CancelInvoke("SetSmashNormal");
      CancelInvoke("SetSmashEnd");
      smashState = SS_NORMAL;
      break;
    case SS_READY:
      if (isDead || smashState != SS_NORMAL || isRageAnim) return;
      Stop();
      SetTrigger("Ready" + std::to_string(curSmashId));
      smashState = SS_READY;
      break;
    case SS_SMASH:
      if (isDead || smashState != SS_READY) return;
      PlayRandomSfx(sfxSwoosh);
      SetTrigger("Smash" + std::to_string(curSmashId));
      ShowSlash();
      smashState = SS_SMASH;
      if (id == ORLAN) curSmashId = curSmashId == 1 ? 2 : 1;
      if (UsesUltra(MIPSY) && isUltra && !isBallInRange) SummonAirsmash();
      CancelInvoke("SetSmashEnd");
      CancelInvoke("SetSmashNormal");
      Invoke("SetSmashEnd", smashActive, [this] { SetSmashEnd(); });
      Invoke("SetSmashNormal", smashCooldown, [this] { SetSmashNormal(); });
      break;
    case SS_END:
      CancelInvoke("SetSmashEnd");
      smashState = SS_END;
      break;
    default:
      break;
  }
}

void Character::SetSmashEnd() {
  CancelInvoke("SetSmashEnd");
  // A cooldown shorter than the swing has already freed the fighter; ending the
  // swing now would leave it unable to charge until something stops it.
  if (smashState != SS_SMASH) return;
  smashState = SS_END;
}

void Character::SetSmashNormal() { smashState = SS_NORMAL; }

void Character::OnTriggerEnter2D(engine::Collider2D& other) { BallInRange(other); }
void Character::OnTriggerStay2D(engine::Collider2D& other) { BallInRange(other); }

void Character::BallInRange(engine::Collider2D& other) {
  if (isDead) return;
  engine::GameObject* obj = &other.gameObject();
  if (obj->tag != "Ball") return;
  Ball* ball = FindInParents<Ball>(obj);
  if (!ball) return;
  // Several physics steps may report the same ball before the frame empties the list.
  bool known = false;
  for (auto& b : balls) known = known || b.get() == ball;
  if (!known) balls.emplace_back(ball);
  isBallInRange = true;
  if (smashState == SS_SMASH) Smash();
}

float Character::SmashPower(float ballSpeed) const {
  if (ballSpeed > initPower - addPower) return ballSpeed + addPower;
  return (UsesUltra(FELISE) && isUltra) ? 2 * initPower : initPower;
}

float Character::AimShare(float ballY) const {
  if (vectorDir.y > 0) return 1;
  if (vectorDir.y < 0) return 0;
  if (vectorDir.x == 0 && collHeight > 0) return (collHeight * 0.5f + (ballY - Position().y)) / collHeight;
  return 0.5f;
}

void Character::Smash() {
  if (isDead || balls.empty() || !isBallInRange || smashState != SS_SMASH) return;
  int hits = 0;
  // Smashing may split off new balls; walk a copy of the list.
  std::vector<engine::Ref<Ball>> inRange = balls;
  for (auto& ref : inRange) {
    Ball* ball = ref.get();
    if (!ball) continue;
    bool ownBrasko = UsesUltra(BRASKO) && ball->teamId == TeamId();
    if (ball->isInvisiBall && ball->sr && ball->sr->color.a > 0 && !ownBrasko) continue;
    ++hits;
    if (!LosesClash(*ball)) SmashBall(*ball);
  }
  if (hits == 0) return;
  lastSmashTime = engine::Time::time();
  SmashFeedback();
  SetSmashState(SS_END);
  HitStop();
}

// Two sides that smash one ball in the same physics step are reported one
// after the other, always in the same order, and the last smash would always
// decide where the ball goes. A coin decides instead; the loser's swing is spent.
bool Character::LosesClash(const Ball& ball) const {
  const Character* prev = ball.lastHitter.get();
  if (!prev || prev == this || prev->TeamId() == TeamId()) return false;
  if (prev->lastSmashTime != engine::Time::time()) return false;
  return engine::Random::Value() < 0.5f;
}

void Character::SmashBall(Ball& ball) {
  ball.lastHitter = this;
  float side = static_cast<float>(TeamId());
  float power = SmashPower(ball.Speed());
  if (isUltra && !ball.isShadowBall) {
    if (UsesUltra(VORDAK) && !ultraParams.empty()) power += addPower * (ultraParams[0] - 1);
    if (UsesUltra(BRASKO) && ultraParams.size() > 1) power += addPower * (ultraParams[1] - 1);
  }
  float g = AimShare(ball.Position().y);
  float theta =
      (engine::Random::Range(-10.f, 10.f) + g * angleDegRange - 0.5f * angleDegRange) * side;
  float rad = theta * engine::kDeg2Rad;
  ball.SetVelocity(Vec2(power * std::cos(rad) * side, power * std::sin(rad) * side));

  if (UsesUltra(VORDAK)) {
    if (!ball.isShadowBall && isUltra != ball.isPowerBall) ball.SetPowerBall(isUltra);
  } else if (ball.isPowerBall) {
    ball.SetPowerBall(false);
  }

  float fade = ultraParams.empty() ? 0.02f : ultraParams[0];
  if (UsesUltra(BRASKO)) {
    if (!ball.isShadowBall) {
      if (isUltra && ball.isInvisiBall && ball.teamId != TeamId()) {
        if (ball.sr) ball.sr->color = engine::Color{1, 1, 1, 1};
        ball.SetInvisiBall(true, fade);
      } else if (isUltra != ball.isInvisiBall) {
        ball.SetInvisiBall(isUltra, fade);
      }
    }
  } else if (ball.isInvisiBall) {
    ball.SetInvisiBall(false, 0.02f);
  }

  if (UsesUltra(GRUMOLD) && isUltra && !ball.isShadowBall) SplitBall(&ball, theta, power);

  if (ball.isShadowBall) ball.ReduceShadowHp();
  else ball.SetTeamId(TeamId());
  ball.UpdateDisplay();
  ShowSmashVfx(ball.Position());
}

void Character::SmashFeedback() {
  int k = PlayRandomSfx(sfxSmash);
  if (player && k >= 0) player->StartVibration("Ball" + std::to_string(k + 1), 0.2f);
}

}  // namespace tumbleberry
