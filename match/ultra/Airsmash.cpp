/*
 * Flies a pulsing trigger box across the arena until it meets a ball or nears the far edge. Awake
 * caches the body and collider, then Init must supply the owner, speed and idle effect. Both
 * endings go through Hit, which clears isActive so that later frames and triggers do nothing while
 * the object waits to be destroyed.
 */
#include "match/ultra/Airsmash.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/FighterVfx.h"
#include "match/FindInParents.h"
#include "match/ultra/UltraBody.h"
#include "match/VfxManager.h"
#include "match/Vfx.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {
constexpr engine::Vec2 kSize{1.6f, 3.f};
constexpr float kFarEdge = 24.f;
}  // namespace

engine::Template Airsmash::MakeTemplate() {
  return engine::Template("airsmashPre", [](engine::GameObject& o) {
    o.name = "Airsmash";
    AddTriggerBody(o, kSize, true);
    o.AddComponent<Airsmash>();
  });
}

void Airsmash::Awake() {
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  coll = gameObject().GetComponent<engine::BoxCollider2D>();
}

int Airsmash::TeamId() const { return chara ? chara->TeamId() : 1; }

void Airsmash::Init(Character* c) {
  chara = c;
  float side = static_cast<float>(TeamId());
  Vec3 at = transform().position();
  vfx = StartVfx(side > 0 ? VfxManager::AIRSMASH1IDLE : VfxManager::AIRSMASH2IDLE, at, Vec3(side, 1, 0));
  float speed = c && c->ultraParams.size() > 1 ? c->ultraParams[1] : 0.f;
  if (rb) rb->SetVelocity(Vec2(speed * side, 0));
  // The start scale carries the side, so the pulse between 1 and 1.2 never flips the mirrored
  // picture.
  transform().localScale = Vec3(side, 1, 1);
  engine::Runtime::Current()
      .tweens()
      .Scale(&gameObject(), Vec3(1.2f * side, 1.2f, 1), 0.1f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::Clock::Game);
}

void Airsmash::Update() {
  if (!isActive) return;
  Vec3 p = transform().position();
  if (Vfx* v = vfx.get()) v->transform().SetPosition(p);
  float halfWidth = coll ? coll->size.x * 0.5f : 0.f;
  // Multiplying by the side makes one test serve both directions: with a 1.6-wide box, flight ends
  // past 24 - 0.8 = 23.2.
  if (p.x * static_cast<float>(TeamId()) > kFarEdge - halfWidth) Hit();
}

void Airsmash::Hit() {
  if (!isActive) return;
  auto& rt = engine::Runtime::Current();
  if (rb) rb->SetVelocity(Vec2(0, 0));
  rt.tweens().Kill(&gameObject());
  Vec3 p = transform().position();
  if (Vfx* v = vfx.get()) v->End();
  vfx = {};
  StartVfx(TeamId() > 0 ? VfxManager::AIRSMASH1HIT : VfxManager::AIRSMASH2HIT, p,
           Vec3(static_cast<float>(TeamId()), 1, 0));
  isActive = false;
  if (coll) coll->enabled = false;
  rt.Destroy(&gameObject(), 1.f);
}

void Airsmash::Remove() {
  if (Vfx* v = vfx.get()) v->End();
  vfx = {};
  engine::Runtime::Current().Destroy(&gameObject());
}

void Airsmash::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!isActive || other.gameObject().tag != "Ball") return;
  Ball* ball = FindInParents<Ball>(&other.gameObject());
  Character* c = chara.get();
  if (!ball || !c) return;
  if (ball->isInvisiBall && ball->sr && ball->sr->color.a > 0) return;
  float side = static_cast<float>(TeamId());
  Vec2 at = transform().position().xy();
  Vec2 bp = ball->Position();
  // A ball behind the hitter's centre, seen along the flight, is ignored.
  if ((bp.x - at.x) * side < 0) return;
  Hit();
  ball->lastHitter = c;
  c->SmashFeedback();
  float v = ball->Speed();
  // Fast balls gain speed and slow ones are raised to initPower: with initPower 20 and addPower 2,
  // a ball at 19 leaves at 23 and one at 10 leaves at 20.
  float power = v > c->initPower - c->addPower ? v + 2 * c->addPower : c->initPower;
  float height = coll ? coll->size.y * std::fabs(transform().lossyScale().y) : kSize.y;
  // g is 0 at the box's bottom and 1 at its top, so a ball at the centre gets only the random 10
  // degrees either way, and one at the top edge gets half of angleDegRange more.
  float g = (height * 0.5f + bp.y - at.y) / height;
  float theta = (engine::Random::Range(-10.f, 10.f) + g * c->angleDegRange - 0.5f * c->angleDegRange) * side;
  float rad = theta * engine::kDeg2Rad;
  // theta already holds the side, so multiplying the sine by it again cancels the sign: a high
  // contact steers the ball upward for both teams.
  ball->SetVelocity(Vec2(power * std::cos(rad) * side, power * std::sin(rad) * side));
  if (!ball->isShadowBall) ball->SetTeamId(c->TeamId());
  if (ball->isPowerBall) ball->SetPowerBall(false);
  if (ball->isInvisiBall) ball->SetInvisiBall(false, 0.02f);
  if (ball->isShadowBall) ball->ReduceShadowHp();
  ball->UpdateDisplay();
  StartVfx(side > 0 ? VfxManager::PLAYERSMASH1 : VfxManager::PLAYERSMASH2, Vec3(bp));
}

}  // namespace tumbleberry
