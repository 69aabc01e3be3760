// One physics step of a match-sized arena: four walls, two goals, ten
// minions, four fighters with trigger hit zones moving about, two bumpers
// and a fast ball bouncing among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Attached to the ball and to each fighter. The handlers only add to a number, so the time of a
// step is hardly touched by what they do.
struct Counter : Component, CollisionHandler {
  long hits = 0;
  void OnCollisionEnter2D(const Collision2D&) override { ++hits; }
  void OnTriggerStay2D(Collider2D&) override { ++hits; }
};

// Walks its object along a circle, as a fighter running about.
struct Runner : Component {
  // Angle in radians. Arena seeds it with k + side, giving -1, 0, 1 and 2, so the four fighters do
  // not move in step.
  float phase = 0;
  void FixedUpdate() override {
    phase += 0.05f;
    // The vector is added to the position, so it is a step of length 0.3 whose heading turns by
    // 0.05 each time. The path is a circle of radius about 0.3 / 0.05 = 6, closed after some 126
    // steps, and the start position lies on it rather than at its centre.
    gameObject().transform().localPosition += Vec3{std::cos(phase) * 0.3f, std::sin(phase) * 0.3f};
  }
};

struct Arena {
  Runtime rt;
  // Must stay declared after rt, since members are initialised in declaration order and this one
  // calls into rt.
  PhysicsWorld& world = rt.AddSystem(std::make_unique<PhysicsWorld>());
  Rigidbody2D* ball = nullptr;

  // Creates a placed object without a body. The fighters and the ball start here too and get their
  // Rigidbody2D from the caller.
  GameObject* Static(const char* name, const char* tag, Vec2 at) {
    GameObject* o = rt.CreateObject(name);
    o->tag = tag;
    o->transform().localPosition = at;
    return o;
  }

  Arena() {
    // The inner wall faces lie at y 9.7 and -13.5 and at x -24 and 24, a field 48 by 23.2 centred
    // on y -1.9.
    Static("Top", "Block", {0, 10.2f})->AddComponent<BoxCollider2D>().size = {48, 1};
    Static("Bottom", "Block", {0, -14})->AddComponent<BoxCollider2D>().size = {48, 1};
    Static("Left", "Block", {-24.5f, 0})->AddComponent<BoxCollider2D>().size = {1, 27};
    Static("Right", "Block", {24.5f, 0})->AddComponent<BoxCollider2D>().size = {1, 27};
    for (int side : {-1, 1}) {
      Static("Goal", "Goal", {22.f * side, -1.9f})->AddComponent<CapsuleCollider2D>().size = {2, 8};
      // The column is centred on the same height: y is -9.9, -5.9, -1.9, 2.1 and 6.1.
      for (int i = 0; i < 5; ++i)
        Static("Minion", "Minion", {18.f * side, -9.9f + 4 * i})->AddComponent<CircleCollider2D>().radius = 0.8f;
      Static("Bumper", "Bumper", {0, 4.f * side})->AddComponent<CircleCollider2D>().radius = 1.5f;
      for (int k = 0; k < 2; ++k) {
        GameObject* f = Static("Fighter", "Player", {10.f * side, -6 + 8.f * k});
        // Kinematic because Runner writes the position itself.
        f->AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        auto& zone = f->AddComponent<BoxCollider2D>();
        zone.size = {3, 4};
        zone.isTrigger = true;
        f->AddComponent<Runner>().phase = static_cast<float>(k + side);
        f->AddComponent<Counter>();
      }
    }
    GameObject* b = Static("Ball", "Ball", {0, -1.9f});
    ball = &b->AddComponent<Rigidbody2D>();
    ball->SetBullet(true);
    ball->SetFixedRotation(true);
    // About 155 units per second, enough to cross a wall 1 unit thick in under 7 ms, hence the
    // bullet flag above.
    ball->SetVelocity({143, 61});
    auto& c = b->AddComponent<CircleCollider2D>();
    // Full restitution and no friction keep bounces from draining the ball's speed, so late
    // iterations stay comparable with early ones.
    c.restitution = 1;
    c.friction = 0;
    b->AddComponent<Counter>();
  }
};

// The arena is built once, outside the timed loop, and its state carries over from one iteration
// to the next.
void BM_MatchStep(benchmark::State& state) {
  Arena a;
  for (auto _ : state) a.rt.Frame(Time::fixedDeltaTime);
  benchmark::DoNotOptimize(a.ball->velocity());
}
BENCHMARK(BM_MatchStep);

void BM_OverlapCircle(benchmark::State& state) {
  Arena a;
  a.rt.Frame(Time::fixedDeltaTime);
  float x = 0;
  for (auto _ : state) {
    // Sweeps the circle along y = 0 in steps of 0.7. The first value above 20 is still queried,
    // then x jumps back to -20, so the queries meet both crowded and empty places.
    x = x > 20 ? -20 : x + 0.7f;
    benchmark::DoNotOptimize(a.world.OverlapCircle({x, 0}, 2));
  }
}
BENCHMARK(BM_OverlapCircle);

}  // namespace

BENCHMARK_MAIN();
