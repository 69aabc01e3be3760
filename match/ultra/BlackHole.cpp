/*
 * Holds a stationary circular trigger that drags balls toward its centre and brakes them. Init
 * sizes the collider and picture from the owner's parameters and starts the timer that calls
 * Remove. Until then, each trigger callback on a ball passes its position and velocity through
 * Pull and writes both back.
 */
#include "match/ultra/BlackHole.h"

#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/FighterVfx.h"
#include "match/FindInParents.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {
// The hole's picture is drawn 6 units across; it is scaled to the radius, so
// that a ball starts to bend where the picture begins.
constexpr float kPictureRadius = 3;
}  // namespace

engine::Template BlackHole::MakeTemplate() {
  return engine::Template("blackholePre", [](engine::GameObject& o) {
    o.name = "BlackHole";
    auto& circle = o.AddComponent<engine::CircleCollider2D>();
    circle.isTrigger = true;
    o.AddComponent<BlackHole>();
  });
}

void BlackHole::Awake() { coll = gameObject().GetComponent<engine::CircleCollider2D>(); }

void BlackHole::Init(Character* c) {
  chara = c;
  const std::vector<float> none;
  const std::vector<float>& p = c ? c->ultraParams : none;
  radius = p.size() > 1 ? p[1] : 0.f;
  duration = p.size() > 2 ? p[2] : 0.f;
  if (coll) coll->radius = radius;
  float side = c ? static_cast<float>(c->TeamId()) : 1.f;
  // Radius 6 gives a scale of 2; a zero radius keeps the picture at its own size, while Pull then
  // does nothing.
  float size = radius > 0 ? radius / kPictureRadius : 1.f;
  vfx = StartVfx(side > 0 ? VfxManager::BLACKHOLE1 : VfxManager::BLACKHOLE2, transform().position(),
                 Vec3(side * size, size, 0));
  Invoke("Remove", duration, [this] { Remove(); });
}

void BlackHole::Remove() {
  if (Vfx* v = vfx.get()) v->End();
  vfx = {};
  engine::Runtime::Current().Destroy(&gameObject());
}

void BlackHole::Pull(Vec2& pos, Vec2& velo) const {
  if (radius <= 0) return;
  Vec2 d = transform().position().xy() - pos;
  // The pull grows from 0 at the rim to 1 at the centre. With radius 4, distance 1 and power 0.2,
  // k is 0.75: the ball moves 15% of the way in and keeps 85% of its velocity.
  float k = engine::Clamp01((radius - d.Length()) / radius);
  pos += d * (k * power);
  velo *= 1 - power * k;
}

void BlackHole::OnTriggerEnter2D(engine::Collider2D& other) { OnTriggerStay2D(other); }

void BlackHole::OnTriggerStay2D(engine::Collider2D& other) {
  if (other.gameObject().tag != "Ball") return;
  Ball* ball = FindInParents<Ball>(&other.gameObject());
  if (!ball) return;
  Vec2 pos = ball->Position();
  Vec2 velo = ball->Velocity();
  Pull(pos, velo);
  Vec3 p = ball->transform().position();
  ball->transform().SetPosition(Vec3(pos.x, pos.y, p.z));
  ball->SetVelocity(velo);
}

}  // namespace tumbleberry
