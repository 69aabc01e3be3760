/*
 * Fills fresh game objects with the sprites, colliders, bodies and child objects that make up the
 * ball, goals, minions, asteroids, bumpers and gems. Each build function works on the object it is
 * handed, and its Template form puts that work off until the template is used. A few helpers share
 * the sprite, collider and debug outline set-up. Gameplay components such as Ball and Asteroid go
 * on last, because their Awake looks up the parts added before them.
 */
#include "match/ArenaTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Asteroid.h"
#include "match/Ball.h"
#include "match/BallGlow.h"
#include "match/Bumper.h"
#include "match/Gameplay.h"
#include "match/Gem.h"
#include "match/Goal.h"
#include "match/GoalCrack.h"
#include "match/Minion.h"

namespace tumbleberry {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Drawing orders: minions take 0-9 and fighters 2-5 from the match; the ball draws above them.
constexpr int kGoalOrder = -2;
// One above the goal picture, so cracks show on it; gems share this order.
constexpr int kCrackOrder = -1;
constexpr int kBallOrder = 20;
constexpr int kShardOrder = 21;

engine::Runtime& Rt() { return engine::Runtime::Current(); }

engine::SpriteRenderer& AddSprite(GameObject& obj, const std::string& sprite, int order) {
  auto& sr = obj.AddComponent<engine::SpriteRenderer>();
  sr.sprite = sprite;
  sr.sortingOrder = order;
  return sr;
}

// A collider of the ball's kind of contact: the ball keeps its speed off it.
template <class C>
C& AddSolid(GameObject& obj) {
  auto& c = obj.AddComponent<C>();
  // The bounce itself takes no speed; the wanted loss is applied afterwards in
  // Ball::OnCollisionEnter2D.
  c.restitution = 1;
  c.friction = 0;
  return c;
}

// Collider outline for debug builds: `count` points of an ellipse with half-axes `r` around `center`.
engine::LineRenderer* AddOutline(GameObject& obj, const std::string& name, Vec2 center, Vec2 r, int count) {
  // Outside debug mode no child is made, so later lookups by name must allow for a missing one.
  if (!Constant::DEBUGMODE) return nullptr;
  GameObject* child = Rt().CreateObject(name, &obj);
  child->transform().localPosition = {};
  auto& line = child->AddComponent<engine::LineRenderer>();
  line.sortingLayerName = "UI";
  // Points are local to the child, so the outline moves, turns and scales with its parent.
  line.useWorldSpace = false;
  line.width = 0.05f;
  // Dividing by count - 1 puts the last point on the first and closes the outline: 19 points give
  // steps of 20 degrees, 37 give 10.
  float step = 360.f / static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) {
    float a = step * static_cast<float>(i) * engine::kDeg2Rad;
    line.points.push_back({center.x + r.x * std::cos(a), center.y + r.y * std::sin(a), 0});
  }
  return &line;
}

// What differs between goal modes. `crack` is a stem: BuildGoal appends 0, 1 and 2 to name the
// three crack sprites.
struct GoalLook {
  const char* controller;
  const char* crack;
  bool round;      // circle collider
  Vec2 size;       // box size, or (radius, radius) for a circle
};

// CLASSIC has no case of its own: it takes the default, as does an unknown mode, so there is a
// goal for any number.
GoalLook LookOf(int mode) {
  switch (mode) {
    case Gameplay::CIRCLE: return {"goal_circle", "goal_circle_crack_", true, {3.5f, 3.5f}};
    case Gameplay::BUMPER: return {"goal_bumper", "goal_bumper_crack_", false, {2.4f, 10.f}};
    case Gameplay::CORNER: return {"goal_corner", "goal_corner_crack_", true, {2.4f, 2.4f}};
    case Gameplay::RING: return {"goal_ring_0", "goal_ring_crack_", true, {2.0f, 2.0f}};
    default: return {"goal_classic", "goal_classic_crack_", false, {2.4f, 22.f}};
  }
}

void BuildShards(GameObject& obj) { AddSprite(obj, "goal_shards_purple", kShardOrder); }

}  // namespace

void BuildBall(GameObject& obj) {
  obj.tag = "Ball";
  AddSprite(obj, "ball_0", kBallOrder);
  auto& rb = obj.AddComponent<engine::Rigidbody2D>();
  // Asks for continuous collision checks: at 55 units per second a 0.02 s step moves the ball 1.1
  // units, its whole diameter.
  rb.SetBullet(true);
  rb.SetFixedRotation(true);  // the picture is turned along the velocity by the ball itself
  rb.SetLinearDamping(0);
  rb.SetAngularDamping(0);
  rb.SetGravityScale(0);
  rb.SetMass(ArenaSizes::BALLMASS);
  AddSolid<engine::CircleCollider2D>(obj).radius = ArenaSizes::BALLRADIUS;
  auto& oval = AddSolid<engine::CapsuleCollider2D>(obj);
  oval.direction = engine::CapsuleDirection2D::Horizontal;
  // The cap radius is 1.1 / 2 = 0.55 and the front cap's centre lies at -0.2 + (1.5 - 1.1) / 2 =
  // 0, which is exactly the circle collider at the ball's origin.
  oval.size = ArenaSizes::BALLOVALSIZE;
  oval.offset = ArenaSizes::BALLOVALOFFSET;
  // One shape is active at a time; Ball::SetShape switches between them.
  oval.enabled = false;

  // Ball::Awake finds the glow and the emitter among the children, so both must exist before it
  // runs.
  GameObject* glowObj = Rt().CreateObject("Glow", &obj);
  glowObj->transform().localPosition = {};
  AddSprite(*glowObj, "ball_glow_0", kBallOrder - 1);
  glowObj->AddComponent<BallGlow>();

  GameObject* trail = Rt().CreateObject("Particle", &obj);
  trail->transform().localPosition = {};
  auto& ps = trail->AddComponent<engine::ParticleEmitter>();
  ps.sortingOrder = kBallOrder - 2;
  ps.sprite = "ball_particle";
  // Ball::Awake takes this as the normal rate and doubles it to 80 for a power ball.
  ps.rate = 40;
  ps.lifetime = 0.35f;
  ps.lifetimeVariance = 0.3f;
  ps.speed = 1;
  ps.speedVariance = 0.5f;
  ps.startSize = 0.5f;
  ps.endSize = 0;
  ps.shapeRadius = 0.3f;
  // Ball::SetTeamId starts the trail once a side owns the ball and stops it while the ball is
  // neutral.
  ps.playOnAwake = false;

  float r = ArenaSizes::BALLRADIUS;
  // The oval's outline is an ellipse with half-axes 0.75 and 0.55, so it meets the capsule at its
  // four extremes and runs slightly inside it between them.
  AddOutline(obj, "DebugCircle", {}, {r, r}, 19);
  AddOutline(obj, "DebugOval", ArenaSizes::BALLOVALOFFSET, ArenaSizes::BALLOVALSIZE * 0.5f, 37);

  Ball& ball = obj.AddComponent<Ball>();
  if (GameObject* c = obj.transform().Find("DebugCircle")) ball.debugLineCircle = c->GetComponent<engine::LineRenderer>();
  if (GameObject* o = obj.transform().Find("DebugOval")) ball.debugLineOval = o->GetComponent<engine::LineRenderer>();
}

engine::Template BallTemplate() { return engine::Template("Ball", BuildBall); }

void BuildGoal(GameObject& obj, int mode) {
  GoalLook look = LookOf(mode);
  obj.tag = "Goal";
  // Held as the base type, so Goal gets its collider the same way whether it is a circle or a box.
  engine::Collider2D* coll = nullptr;
  if (look.round) {
    auto& c = AddSolid<engine::CircleCollider2D>(obj);
    c.radius = look.size.x;
    coll = &c;
  } else {
    auto& c = AddSolid<engine::BoxCollider2D>(obj);
    c.size = look.size;
    coll = &c;
  }

  GameObject* pic = Rt().CreateObject("Anim", &obj);
  pic->transform().localPosition = {};
  AddSprite(*pic, "", kGoalOrder);
  auto& anim = pic->AddComponent<engine::Animator>();
  anim.SetController(look.controller);

  Goal& goal = obj.AddComponent<Goal>();
  goal.anim = &anim;
  goal.coll = coll;
  goal.type = mode;
  goal.sfxShatter = "sounds/sfx/goal shatter";
  // Gives goal_ring_0, goal_ring_1 and so on; the first is also the controller a RING goal starts
  // with.
  for (size_t i = 0; i < goal.ringAnim.size(); ++i) goal.ringAnim[i] = "goal_ring_" + std::to_string(i);
  std::vector<std::string> crackSprites;
  for (int i = 0; i < 3; ++i) crackSprites.push_back(look.crack + std::to_string(i));
  // The names are captured by value because the template outlives this call.
  goal.crackPre = engine::Template("GoalCrack", [crackSprites](GameObject& crack) {
    AddSprite(crack, crackSprites[0], kCrackOrder);
    crack.AddComponent<GoalCrack>(crackSprites);
  });
  goal.shatteredGlassPre = engine::Template("ShatteredGlass", BuildShards);
}

engine::Template GoalTemplate(int mode) {
  // The mode is copied into the template, so each goal made from it has the same look.
  return engine::Template("Goal", [mode](GameObject& obj) { BuildGoal(obj, mode); });
}

void BuildMinion(GameObject& obj) {
  obj.tag = "Minion";
  AddSprite(obj, "minion_orlan_purple_idle_0", 0);
  obj.AddComponent<engine::Animator>().SetController("minion_orlan_purple");
  float r = ArenaSizes::MINIONRADIUS;
  AddSolid<engine::CircleCollider2D>(obj).radius = r;
  // Both shapes are added in any arena; UsesCapsule below only picks which one is outlined.
  auto& capsule = AddSolid<engine::CapsuleCollider2D>(obj);
  capsule.direction = engine::CapsuleDirection2D::Vertical;
  capsule.size = ArenaSizes::MINIONCAPSULE;
  // The outline follows the collider the minion will use.
  AddOutline(obj, "DebugLine", {}, Minion::UsesCapsule() ? ArenaSizes::MINIONCAPSULE * 0.5f : Vec2{r, r}, 37);
  obj.AddComponent<Minion>();
}

engine::Template MinionTemplate() { return engine::Template("Minion", BuildMinion); }

void BuildAsteroid(GameObject& obj) {
  obj.tag = "Asteroid";
  AddSprite(obj, "asteroid_0", kGoalOrder);
  // Rotation is left free, unlike the ball's, so the spin given by Asteroid::Push takes effect.
  auto& rb = obj.AddComponent<engine::Rigidbody2D>();
  rb.SetGravityScale(0);
  rb.SetLinearDamping(0);
  rb.SetAngularDamping(0);
  rb.SetMass(ArenaSizes::ASTEROIDMASS);
  // One collider per picture: the rock shrinks as it breaks.
  for (int stage = 0; stage < 7; ++stage) {
    auto& c = AddSolid<engine::CircleCollider2D>(obj);
    // Radii run from 1.2 at stage 0 down to 1.2 * 0.64 = 0.768 at stage 6. Asteroid::Awake stores
    // the colliders in the order found and SetHP enables the one numbered like the stage, so this
    // order must match the pictures.
    c.radius = 1.2f * (1 - 0.06f * static_cast<float>(stage));
    c.enabled = stage == 0;
  }
  obj.AddComponent<Asteroid>();
}

engine::Template AsteroidTemplate() { return engine::Template("Asteroid", BuildAsteroid); }

void BuildBumper(GameObject& obj) {
  // Ball and Asteroid choose their reaction by this tag; changing it here alone would lose the
  // bumper's hit, sound and bounce loss.
  obj.tag = "Bumper";
  AddSprite(obj, "bumper_idle_0", kGoalOrder);
  obj.AddComponent<engine::Animator>().SetController("bumper");
  AddSolid<engine::CircleCollider2D>(obj).radius = ArenaSizes::BUMPERRADIUS;
  obj.AddComponent<Bumper>();
}

engine::Template BumperTemplate() { return engine::Template("Bumper", BuildBumper); }

// Unlike the other pieces, a gem gets neither a tag nor a collider here.
void BuildGem(GameObject& obj) {
  AddSprite(obj, "gem_0", kCrackOrder);
  obj.AddComponent<Gem>();
}

engine::Template GemTemplate() { return engine::Template("Gem", BuildGem); }

}  // namespace tumbleberry
