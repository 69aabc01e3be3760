/*
 * Runs an arena-wide wind and a travelling gust from one component, told apart by type. Init must
 * follow creation to set owner, type, power and effects; Update then moves the effects and ends
 * the wind once the owner's isUltra drops. Balls and asteroids are pushed from the trigger
 * callbacks through Blow, enemy fighters from FixedUpdate, and both paths use the same power and
 * side.
 */
#include "match/ultra/Wind.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/FighterVfx.h"
#include "match/FindInParents.h"
#include "match/ultra/UltraBody.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"

namespace tumbleberry {

using engine::Vec2;
using engine::Vec3;

namespace {
// The steady wind covers the whole arena; a gust is the size of its picture.
constexpr engine::Vec2 kGlobalSize{48.f, 23.2f};
constexpr engine::Vec2 kMiniSize{6.f, 3.f};
// Distance between the two band pictures, and how far forward one goes before it is sent back.
constexpr float kBandLoop = 48.f;
constexpr float kMiniLimit = 35.f;

engine::Template WindTemplate(const char* name, Vec2 size, bool moves) {
  return engine::Template(name, [size, moves](engine::GameObject& o) {
    o.name = "Wind";
    AddTriggerBody(o, size, moves);
    o.AddComponent<Wind>();
  });
}

struct Box {
  Vec2 center, half;
  // Boxes that only touch along an edge count as overlapping.
  bool Overlaps(const Box& o) const {
    return std::fabs(center.x - o.center.x) <= half.x + o.half.x &&
           std::fabs(center.y - o.center.y) <= half.y + o.half.y;
  }
};

Box WorldBox(const engine::BoxCollider2D& box) {
  Vec3 p = box.transform().position();
  // Mirrored objects have a negative scale: the sign matters for the offset but must be dropped
  // from the half size, or Overlaps would compare against a negative extent.
  Vec3 s = box.transform().lossyScale();
  return {Vec2(p.x + box.offset.x * s.x, p.y + box.offset.y * s.y),
          Vec2(box.size.x * 0.5f * std::fabs(s.x), box.size.y * 0.5f * std::fabs(s.y))};
}

void NudgeX(engine::GameObject& o, float dx) {
  Vec3 p = o.transform().position();
  o.transform().SetPosition(Vec3(p.x + dx, p.y, p.z));
}

}  // namespace

engine::Template Wind::MakeGlobalTemplate() { return WindTemplate("globalwindPre", kGlobalSize, false); }
engine::Template Wind::MakeMiniTemplate() { return WindTemplate("miniwindPre", kMiniSize, true); }

void Wind::Awake() {
  rb = gameObject().GetComponent<engine::Rigidbody2D>();
  coll = gameObject().GetComponent<engine::BoxCollider2D>();
}

int Wind::TeamId() const { return chara ? chara->TeamId() : 1; }

void Wind::Init(Character* c, int _type) {
  chara = c;
  type = _type;
  float side = static_cast<float>(TeamId());
  const std::vector<float> none;
  const std::vector<float>& p = c ? c->ultraParams : none;
  float p0 = p.empty() ? 0.f : p[0];
  // With a single parameter, both ends of the gust's power range are equal.
  float p1 = p.size() > 1 ? p[1] : p0;
  if (type == GLOBAL) {
    power = p0;
    int band = side > 0 ? VfxManager::GLOBALWIND1 : VfxManager::GLOBALWIND2;
    vfx1 = StartVfx(band, Vec3(0, -1.9f), Vec3(side, 1, 0));
    // The second band starts one loop behind the first, so it moves in as the first moves out.
    vfx2 = StartVfx(band, Vec3(-kBandLoop * side, -1.9f), Vec3(side, 1, 0));
    return;
  }
  power = engine::Random::Range(p0, p1);
  // A gust starts 30 units out, inside the 35-unit limit, so Update doesn't remove it at birth.
  Vec3 at(-30.f * side, engine::Random::Range(-13.f, 9.f));
  transform().SetPosition(at);
  if (rb) rb->SetVelocity(Vec2(power * side, 0));
  vfx = StartVfx(side > 0 ? VfxManager::MINIWIND1 : VfxManager::MINIWIND2, at, Vec3(side, 1, 0));
}

void Wind::Update() {
  Character* c = chara.get();
  if (!c || !c->isUltra) {
    Remove();
    return;
  }
  float side = static_cast<float>(TeamId());
  if (type == GLOBAL) {
    float dx = power * engine::Time::deltaTime() * side;
    for (Vfx* v : {vfx1.get(), vfx2.get()}) {
      if (!v) continue;
      Vec3 p = v->transform().position();
      p.x += dx;
      // At power 12 a band drifts 12 units a second; for side 1, reaching 48 sends it back to -48.
      if (p.x * side >= kBandLoop) p.x = -kBandLoop * side;
      v->transform().SetPosition(p);
    }
    return;
  }
  Vec3 p = transform().position();
  if (Vfx* v = vfx.get()) v->transform().SetPosition(p);
  if (std::fabs(p.x) > kMiniLimit) Remove();
}

void Wind::FixedUpdate() { PushEnemyFighters(); }

// Fighters' boxes are triggers like the wind, and two triggers never report
// each other, so the wind looks for the enemy fighters it covers itself.
void Wind::PushEnemyFighters() {
  if (!coll || !chara) return;
  Box wind = WorldBox(*coll);
  float dx = power * engine::Time::fixedDeltaTime * static_cast<float>(TeamId());
  for (Character* c : Character::AllIn(gameObject().runtime())) {
    if (!c->team || c->TeamId() == TeamId() || !c->coll) continue;
    // The steady wind pushes enemy fighters without an overlap test; a gust has to cover them.
    if (type == MINI && !wind.Overlaps(WorldBox(*c->coll))) continue;
    NudgeX(c->gameObject(), dx);
  }
}

void Wind::OnTriggerEnter2D(engine::Collider2D& other) { Blow(other); }
void Wind::OnTriggerStay2D(engine::Collider2D& other) { Blow(other); }

void Wind::Blow(engine::Collider2D& other) {
  engine::GameObject& o = other.gameObject();
  float side = static_cast<float>(TeamId());
  if (o.tag == "Ball") {
    Ball* ball = FindInParents<Ball>(&o);
    if (!ball) return;
    if (type == MINI) {
      Vec2 v = ball->Velocity();
      // At power 10 each call adds 1 to the velocity along the wind and cuts the vertical velocity
      // to 80%, so a gust bends the path, while the steady wind shifts only the position.
      ball->SetVelocity(Vec2(v.x + 0.1f * power * side, v.y * (1 - 0.02f * power)));
    } else {
      NudgeX(ball->gameObject(), power * engine::Time::fixedDeltaTime * side);
    }
  } else if (o.tag == "Asteroid") {
    // The collider may sit on a child, so the object that holds the body is moved when there is
    // one.
    engine::GameObject* target = other.attachedRigidbody() ? &other.attachedRigidbody()->gameObject() : &o;
    NudgeX(*target, power * engine::Time::fixedDeltaTime * side);
  }
}

void Wind::Remove() {
  // A second call on an object already destroyed must not end the effects or destroy it again.
  if (gameObject().isDestroyed()) return;
  for (Vfx* v : {vfx.get(), vfx1.get(), vfx2.get()})
    if (v) v->End();
  vfx = vfx1 = vfx2 = {};
  engine::Runtime::Current().Destroy(&gameObject());
}

}  // namespace tumbleberry
