#include "match/Ball.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "input/Controller.h"
#include "match/ArenaTemplates.h"
#include "match/BallGlow.h"
#include "match/Character.h"
#include "match/Bumper.h"
#include "match/FindInParents.h"
#include "match/Gameplay.h"
#include "match/Goal.h"
#include "match/Minion.h"
#include "match/Team.h"
#include "match/TimeScale.h"
#include "match/Zoom.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kHiddenX = 99;
constexpr float kOvalMinSpeed = 30;
constexpr float kOvalMaxSpeed = 55;
constexpr float kShakeClamp = 60;
const char* const kCameraShakeId = "BallCameraShake";
// Seconds within which touching the same object again counts as the same touch.
constexpr float kRetouchTime = 0.05f;

bool IsBounceLossTag(const std::string& tag) {
  return tag == "Goal" || tag == "Block" || tag == "Asteroid" || tag == "Bumper";
}

bool IsShadowHitTag(const std::string& tag) {
  return tag == "Goal" || tag == "Block" || tag == "Minion" || tag == "Bumper";
}

// Every contact of a step is reported after the step, so a second ball that
// reached the same minion or goal is told about it after the first one killed
// it and switched its collider off: what is switched off takes no more hits.
bool StillThere(const engine::Collision2D& c) {
  return c.other && c.gameObject && c.other->isActiveAndEnabled() && !c.gameObject->isDestroyed();
}

}  // namespace

void Ball::Awake() {
  // A split ball is made at the parking spot and waits there until released.
  hidden_ = transform().position().x >= kHiddenX;
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  colliders[CIRCLE] = gameObject().GetComponent<engine::CircleCollider2D>();
  colliders[OVAL] = gameObject().GetComponent<engine::CapsuleCollider2D>();
  glow = gameObject().GetComponentInChildren<BallGlow>();
  ps = gameObject().GetComponentInChildren<engine::ParticleEmitter>();
  particle = ps;
  emitRateNormal = ps ? ps->rate : 0;
  emitRateUltra = emitRateNormal * 2;
  attack = 1;
  isPowerBall = isShadowBall = isInvisiBall = false;
  if (GameData::instance) bounceSpeedReduction = GameData::instance->data.ball.bounceSpeedReduction;
  SetTeamId(0);
  SetShape(CIRCLE);
}

float Ball::Speed() const { return Velocity().Length(); }

Vec2 Ball::Velocity() const { return rb ? rb->velocity() : Vec2{}; }

void Ball::SetVelocity(Vec2 v) {
  if (rb) rb->SetVelocity(v);
}

Vec2 Ball::Position() const { return transform().position().xy(); }

int Ball::OwnerOffset() const { return teamId == Team::PURPLE ? 2 : (teamId == Team::NEUTRAL ? 0 : 4); }

void Ball::ShowSprite(int index) {
  spriteIndex_ = index;
  if (sr) sr->sprite = sprites[static_cast<size_t>(index)];
}

void Ball::ApplyParticleColor() {
  if (!ps || teamId == Team::NEUTRAL) return;
  engine::Color c = teamId == Team::PURPLE ? PURPLECOLOR : YELLOWCOLOR;
  ps->startColor = c;
  ps->endColor = {c.r, c.g, c.b, 0};
}

void Ball::SetTeamId(int _teamId) {
  teamId = _teamId;
  if (glow) glow->SetTeamId(teamId);
  if (isPowerBall)
    ShowSprite(teamId == Team::PURPLE ? 6 : 7);
  else
    SetShape(shape);  // the picture follows the new owner at once
  if (!ps) return;
  if (teamId == Team::NEUTRAL) {
    ps->Stop(false);
    return;
  }
  if (!ps->isEmitting()) ps->Play(false);
  ApplyParticleColor();
}

void Ball::SetShape(int _shape) {
  shape = _shape;
  if (glow) glow->SetShape(shape);
  ShowSprite(shape + OwnerOffset() + (isShadowBall ? 6 : 0));
  for (size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i]) colliders[i]->enabled = static_cast<int>(i) == shape;
  float s = shape == OVAL ? std::clamp(Speed(), kOvalMinSpeed, kOvalMaxSpeed) / kOvalMinSpeed : 1.f;
  transform().localScale = {s, s, 1};
}

void Ball::UpdateDisplay() {
  Vec2 v = Velocity();
  if (!isPowerBall) SetShape(v.Length() >= OVALSPEED ? OVAL : CIRCLE);
  if (v.SqrLength() > 1e-8f) transform().SetRotation(std::atan2(v.y, v.x) * engine::kRad2Deg);
}

void Ball::SetPowerBall(bool _isPowerBall) {
  isPowerBall = _isPowerBall;
  if (isPowerBall) {
    attack = 2;
    ShowSprite(teamId == Team::PURPLE ? 6 : 7);
    transform().localScale = {1, 1, 1};
    if (glow) glow->SetShape(BallGlow::ULTRA);
  } else {
    attack = 1;
  }
  if (ps) ps->rate = isPowerBall ? emitRateUltra : emitRateNormal;
  ApplyParticleColor();
  UpdateDisplay();
}

void Ball::SetInvisiBall(bool _isInvisiBall, float fadeTime) {
  isInvisiBall = _isInvisiBall;
  fade_.Kill();
  float alpha = isInvisiBall ? 0.f : 1.f;
  // The trail sits on its own child object, so fading the picture leaves it visible.
  if (fadeTime <= 0 || !sr) {
    if (sr) sr->color.a = alpha;
    return;
  }
  fade_ = engine::Runtime::Current().tweens().Fade(&gameObject(), alpha, fadeTime).SetClock(engine::Clock::Game);
}

void Ball::SetShadowBall() {
  isShadowBall = true;
  UpdateDisplay();
}

void Ball::ReduceShadowHp() {
  int was = shadowHp;
  shadowHp -= 1;
  if (was != 1) return;
  Hide();
  // A spent split-off ball never comes back, so it goes at the end of the
  // frame instead of piling up off screen for the rest of the round.
  if (!game || game->ball.get() != this) engine::Runtime::Current().Destroy(&gameObject());
}

void Ball::Show() {
  Vec3 p = transform().position();
  transform().SetPosition({0, p.y, p.z});
  hidden_ = false;
}

void Ball::Hide() {
  SetVelocity({});
  Vec3 p = transform().position();
  transform().SetPosition({kHiddenX, p.y, p.z});
  hidden_ = true;
}

void Ball::ReleaseShadowBall(Vec2 _pos) {
  transform().SetPosition({_pos.x, _pos.y, transform().position().z});
  hidden_ = false;
}

void Ball::ResetTimeScale() { engine::Time::SetTimeScale(1); }

// The physics step is fixed at 0.02 s here, so only the scale needs putting back.
void Ball::ResetTimeScaleAndZoom() { engine::Time::SetTimeScale(1); }

bool Ball::RoundActive() const { return game && game->isActive; }

void Ball::FixedUpdate() {
  // A parked ball leaves no trail: it would only fill the pool off screen.
  if (hidden_) return;
  if (RoundActive()) KeepInArena();
  if (isInvisiBall || !VfxManager::instance) return;
  Vfx* trail = VfxManager::instance->GetVfx(VfxManager::BALLTRAIL);
  if (!trail) return;
  trail->SetSprite((teamId == Team::NEUTRAL ? 0 : (teamId == Team::PURPLE ? 1 : 2)) + (isPowerBall ? 2 : 0));
  trail->transform().SetPosition(transform().position());
  trail->transform().SetRotation(transform().rotation());
  trail->Begin();
  newBallTrail = trail;
}

// A ball squeezed into a corner by something that is moved rather than pushed
// (the ring's minions and goals follow their fighters) can be forced through
// a wall, and outside the walls nothing would ever bring it back. The centre
// of a ball in play never crosses a wall's inner face, so one that has is put
// back against it, heading inward.
void Ball::KeepInArena() {
  constexpr float kRight = Constant::SCREENW / 2 - ArenaSizes::BALLRADIUS;
  constexpr float kTop = Constant::ARENAMIDY + Constant::ARENAH / 2 - ArenaSizes::BALLRADIUS;
  constexpr float kBottom = Constant::ARENAMIDY - Constant::ARENAH / 2 + ArenaSizes::BALLRADIUS;
  constexpr float kFace = ArenaSizes::BALLRADIUS;
  Vec3 p = transform().position();
  if (std::fabs(p.x) <= kRight + kFace && p.y <= kTop + kFace && p.y >= kBottom - kFace) return;
  Vec2 v = Velocity();
  if (std::fabs(p.x) > kRight + kFace) {
    p.x = std::copysign(kRight, p.x);
    v.x = -std::copysign(std::fabs(v.x), p.x);
  }
  if (p.y > kTop + kFace) {
    p.y = kTop;
    v.y = -std::fabs(v.y);
  } else if (p.y < kBottom - kFace) {
    p.y = kBottom;
    v.y = std::fabs(v.y);
  }
  transform().SetPosition(p);
  SetVelocity(v);
}

void Ball::ShowVfx(int id, Vec2 point) {
  if (!VfxManager::instance) return;
  Vfx* v = VfxManager::instance->GetVfx(id);
  if (!v) return;
  v->transform().SetPosition(point);
  v->Begin();
  newVfx = v;
}

void Ball::PlaySfx(const std::string& clip) const {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(clip);
}

int Ball::PlayRandomSfx(const std::vector<std::string>& clips) const {
  if (clips.empty()) return 0;
  int k = engine::Random::Range(0, static_cast<int>(clips.size()) - 1);
  PlaySfx(clips[static_cast<size_t>(k)]);
  return k;
}

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  // A shadow ball that an earlier report of this step used up is off the field.
  if (!other || hidden_) return;
  float now = engine::Time::time();
  if (IsRetouch(other, now)) {
    // The same touch again: no second hit or bounce loss, but a smash given
    // in between still leaves the bounce within the cap.
    SetVelocity(Capped(Velocity()));
    UpdateDisplay();
    return;
  }
  lastTouched_ = other;
  lastTouchedTime_ = now;
  const std::string tag = other->tag;
  Vec2 point = collision.contactCount > 0 ? collision.contacts[0].point : Position();
  // A target that is gone was bounced off all the same; only its hit is lost.
  bool live = StillThere(collision);
  if (live && tag == "Goal") {
    if (Goal* goal = FindInParents<Goal>(other)) HitGoal(*goal, point);
  } else if (live && tag == "Minion") {
    if (Minion* minion = FindInParents<Minion>(other)) HitMinion(*minion, point);
  } else if (live && tag == "Block") {
    HitWall(point);
  } else if (live && tag == "Bumper") {
    HitBumper(*other);
  }

  // Speed cap first, then the bounce loss, both on the velocity the bounce left.
  Vec2 v = Capped(Velocity());
  if (IsBounceLossTag(tag)) v = v * (1 - bounceSpeedReduction / 100);
  SetVelocity(v);

  if (isShadowBall && IsShadowHitTag(tag)) ReduceShadowHp();
  if (glow) glow->Shake();
  UpdateDisplay();
}

Vec2 Ball::Capped(Vec2 v) {
  float speed = v.Length();
  return speed > MAXSPEED ? v * (MAXSPEED / speed) : v;
}

bool Ball::IsRetouch(const engine::GameObject* other, float now) const {
  return lastTouchedTime_ >= 0 && other == lastTouched_.get() && now - lastTouchedTime_ <= kRetouchTime;
}

void Ball::OnCollisionExit2D(const engine::Collision2D&) { UpdateDisplay(); }

void Ball::HitGoal(Goal& goal, Vec2 point) {
  int k = PlayRandomSfx(sfxGoalHit);
  Team* team = goal.team;
  if (teamId == Team::NEUTRAL || !team || teamId == team->id || !RoundActive()) {
    ShowVfx(VfxManager::WALLHIT, point);
    return;
  }
  ShowVfx(teamId == Team::PURPLE ? VfxManager::GOALHIT1 : VfxManager::GOALHIT2, point);
  for (auto& con : team->players)
    if (con) con->StartVibration("Goal" + std::to_string(k + 1), 0.2f);
  int damage = goal.GetHit(point, attack);
  game->AddHp(team, -damage);
  Gameplay::Tell(Gameplay::Moment::GOAL_HIT, teamId == Team::PURPLE ? 0 : 1);
  if (goal.hp == 0 && team->idx >= 0) game->lastGoalDestroyed[static_cast<size_t>(team->idx)] = &goal;
  if (TimeScale::instance) TimeScale::instance->SetTimeScale(0, 0.1f);
}

void Ball::HitMinion(Minion& minion, Vec2 point) {
  if (teamId == Team::NEUTRAL || !minion.team || teamId == minion.team->id || !RoundActive()) {
    if (!sfxMinionHit.empty()) PlaySfx(sfxMinionHit[0]);
    minion.Bounce(false);
    return;
  }
  ShowVfx(VfxManager::MINIONHIT, point);
  int k = sfxMinionHit.size() > 1 ? engine::Random::Range(1, static_cast<int>(sfxMinionHit.size()) - 1) : 0;
  minion.SetHP(game->mode == Gameplay::MINIGAME ? 0 : minion.hp - attack);
  if (minion.hp > 0) {
    if (!sfxMinionHit.empty()) PlaySfx(sfxMinionHit[static_cast<size_t>(k)]);
  } else {
    PlayRandomSfx(sfxMinionHitDie);
    game->MinionDies(&minion);
    if (TimeScale::instance) TimeScale::instance->SetTimeScale(0.3f, 0.08f);
    if (Zoom::instance) Zoom::instance->ZoomTo(1.02f, 0.02f, 0.08f);
  }
  if (minion.chara && minion.chara->player) minion.chara->player->StartVibration("Minion" + std::to_string(k), 0.25f);
  minion.Bounce(true);
}

void Ball::HitWall(Vec2 point) {
  PlayRandomSfx(sfxWallHit);
  ShakeScreen();
  ShowVfx(VfxManager::WALLHIT, point);
}

void Ball::HitBumper(engine::GameObject& bumperObj) {
  int k = PlayRandomSfx(sfxWallHit);
  if (Bumper* bumper = FindInParents<Bumper>(&bumperObj)) bumper->GetHit();
  Controller::StartVibrationAll("Wall" + std::to_string(k + 1), 0.2f);
}

void Ball::ShakeScreen() {
  if (!RoundActive()) return;
  engine::Camera* cam = game->mainCamera ? game->mainCamera.get() : engine::Camera::main();
  if (!cam) return;
  Vec2 v = Velocity();
  float cx = engine::Clamp(v.x, -kShakeClamp, kShakeClamp);
  float cy = engine::Clamp(v.y, -kShakeClamp, kShakeClamp);
  auto& tweens = engine::Runtime::Current().tweens();
  tweens.Kill(kCameraShakeId);
  engine::Transform& t = cam->transform();
  t.localPosition = {0, 0, t.localPosition.z};
  tweens.ShakePosition(&cam->gameObject(), 0.2f, {cx / 80 + 0.2f, cy / 80 + 0.2f, 0}).SetId(kCameraShakeId).SetClock(engine::Clock::Game);
}

}  // namespace tumbleberry
