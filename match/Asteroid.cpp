#include "match/Asteroid.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Ball.h"
#include "match/FindInParents.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec2;

namespace {
constexpr float kPushForce = 20;
constexpr float kPushPoint = 2;

bool IsHardTag(const std::string& tag) { return tag == "Block" || tag == "Goal" || tag == "Bumper"; }
}  // namespace

void Asteroid::Awake() {
  if (sprites[0].empty())
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i] = "asteroid_" + std::to_string(i);
  if (sfxAsteroidHit.empty())
    sfxAsteroidHit = {"sounds/sfx/asteroid hit 1", "sounds/sfx/asteroid hit 2", "sounds/sfx/asteroid hit 3"};
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  auto found = gameObject().GetComponents<engine::Collider2D>();
  for (size_t i = 0; i < colliders.size() && i < found.size(); ++i) colliders[i] = found[i];
  SetHP(MAXHP);
  Push();
}

// One step's worth of a force applied at a world point near the middle of the
// arena: the drift and the spin it gives (a rock far from the middle spins
// faster). The push is taken per unit of mass, so a rock heavy enough to turn
// the ball back still drifts.
void Asteroid::Push() {
  if (!rb) return;
  Vec2 force{engine::Random::Range(-kPushForce, kPushForce), engine::Random::Range(-kPushForce, kPushForce)};
  Vec2 at{engine::Random::Range(-kPushPoint, kPushPoint), engine::Random::Range(-kPushPoint, kPushPoint)};
  Vec2 arm = at - transform().position().xy();
  float dt = engine::Time::fixedDeltaTime;
  float radius = 1;
  if (auto* c = dynamic_cast<engine::CircleCollider2D*>(colliders[0].get())) radius = c->radius;
  float inertia = 0.5f * radius * radius;
  float torque = arm.x * force.y - arm.y * force.x;
  rb->SetVelocity(rb->velocity() + force * dt);
  rb->SetAngularVelocity(rb->angularVelocity() + torque * dt / inertia * engine::kRad2Deg);
}

void Asteroid::FixedUpdate() {
  if (!rb) return;
  Vec2 v = rb->velocity();
  float speed = v.Length();
  if (speed > maxSpeed) rb->SetVelocity(v * (maxSpeed / speed));
}

void Asteroid::SetHP(int _hp) {
  if (_hp <= 0) {
    hp = 0;
    ShowHitVfx(transform().position().xy());
    engine::Runtime::Current().Destroy(&gameObject());
    return;
  }
  hp = _hp;
  stage_ = std::clamp(7 - static_cast<int>(std::ceil(hp / 2.f)), 0, 6);
  if (sr) sr->sprite = sprites[static_cast<size_t>(stage_)];
  for (size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i]) colliders[i]->enabled = static_cast<int>(i) == stage_;
}

void Asteroid::ShowHitVfx(Vec2 point) {
  if (!VfxManager::instance) return;
  Vfx* v = VfxManager::instance->GetVfx(VfxManager::ASTEROIDHIT);
  if (!v) return;
  v->transform().SetPosition(point);
  v->Begin();
  newVfx = v;
}

void Asteroid::PlayHitSfx() {
  if (sfxAsteroidHit.empty()) return;
  int k = engine::Random::Range(0, static_cast<int>(sfxAsteroidHit.size()) - 1);
  if (SoundManager::instance) SoundManager::instance->PlaySfx(sfxAsteroidHit[static_cast<size_t>(k)]);
}

// Impact speeds are read from the approach (before the bounce was solved), so
// the outcome does not depend on which side's report runs first.
void Asteroid::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other) return;
  float impact = collision.relativeVelocity.Length();
  Vec2 point = collision.contactCount > 0 ? collision.contacts[0].point : transform().position().xy();
  if (IsHardTag(other->tag)) {
    if (impact < MINWALLSPEED) return;
    PlayHitSfx();
    ShowHitVfx(point);
  } else if (other->tag == "Ball") {
    Ball* ball = FindInParents<Ball>(other);
    // The ball's own speed: a drifting rock that runs into a ball at rest is
    // not struck by it.
    if (!ball || collision.otherVelocityBefore.Length() < MINBALLSPEED) return;
    PlayHitSfx();
    SetHP(hp - ball->attack);
    if (hp > 0) ShowHitVfx(point);
  }
}

}  // namespace tumbleberry
