// The cost of one fixed physics step of a match between level-5 computer
// players, with its share of the frames around it (input, the match's logic,
// effects and HUD; no drawing, as in `tumbleberry sim`), in a 1v1 classic and
// a 2v2 bumper arena. Beside each, the same bodies copied into a bare Box2D
// world and stepped alone: the difference is what the engine and the game add.
// Both run Box2D as the game does, without its profile clock (see
// PhysicsWorld.cpp), which as packaged costs about as much as the step itself.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "bench/BenchMatch.h"
#include "engine/core/Time.h"

namespace {

using namespace tumbleberry;

struct Setup {
  int mode;
  int versus;
  std::vector<int> purple, yellow;
};

const Setup kSetups[] = {{Gameplay::CLASSIC, GameData::ONEVONE, {0}, {1}},
                         {Gameplay::BUMPER, GameData::TWOVTWO, {0, 3}, {8, 6}}};

void BM_MatchStep(benchmark::State& state) {
  const Setup& s = kSetups[state.range(0)];
  bench::BenchMatch m(s.mode, s.versus, s.purple, s.yellow, false);
  double steps = 0;
  for (auto _ : state) {
    // Frames until one more fixed step has run (about 1.2 frames a step).
    double before = m.rt.time().fixedTime;
    while (m.rt.time().fixedTime == before) m.Frame();
    steps += 1;
  }
  state.counters["bodies"] = m.physics->box2d().GetBodyCount();
  state.counters["steps"] = steps;
}
BENCHMARK(BM_MatchStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Copies every body and fixture of the match's world into a world of its own,
// with the same rule of which fixtures may touch (the filter reads the
// fixtures' colliders, which the match keeps alive). No contact reports.
std::unique_ptr<b2World> CopyWorld(const b2World& from) {
  auto to = std::make_unique<b2World>(from.GetGravity());
  to->SetAllowSleeping(false);
  to->SetContactFilter(from.GetContactManager().m_contactFilter);
  for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    b2Body* copy = to->CreateBody(&def);
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      fd.userData = const_cast<b2Fixture*>(f)->GetUserData();  // Box2D 2.4 has no const getter
      copy->CreateFixture(&fd);
    }
    b2MassData mass;
    b->GetMassData(&mass);
    copy->SetMassData(&mass);
  }
  return to;
}

// Box2D alone runs free of the game's rules (no speed cap, nobody moving the
// fighters), so the copy is refreshed from the running match every second of
// play; the match's own frames in between are not timed.
void BM_Box2dAlone(benchmark::State& state) {
  const Setup& s = kSetups[state.range(0)];
  bench::BenchMatch m(s.mode, s.versus, s.purple, s.yellow, false);
  std::unique_ptr<b2World> world = CopyWorld(m.physics->box2d());
  int stepsOnCopy = 0;
  for (auto _ : state) {
    if (++stepsOnCopy == 50) {
      state.PauseTiming();
      for (int i = 0; i < 60; ++i) m.Frame();
      world = CopyWorld(m.physics->box2d());
      stepsOnCopy = 0;
      state.ResumeTiming();
    }
    world->Step(engine::Time::fixedDeltaTime, m.physics->velocityIterations, m.physics->positionIterations);
  }
  state.counters["bodies"] = world->GetBodyCount();
}
BENCHMARK(BM_Box2dAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
