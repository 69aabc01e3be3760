// The cost of one fixed physics step of a match between level-5 computer
// players, with its share of the frames around it (input, the match's logic,
// effects and HUD; no drawing, as in `tumbleberry sim`), against Box2D alone
// stepping the same bodies in the same situations.
//
// BM_MatchStep times the match and, inside it, Box2D's own step (counter
// `box2d_us`; `step_per_box2d` is the one over the other). BM_Box2dSameBodies
// records what a match hands Box2D before each of its steps (Box2dTape.h) and
// hands it to a bare world, timing only that world's steps. Both run Box2D as
// the game does, without its profile clock (see PhysicsWorld.cpp), which as
// packaged costs about as much as the step itself.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/BenchMatch.h"
#include "bench/Box2dTape.h"

namespace {

using namespace tumbleberry;
using Clock = std::chrono::steady_clock;

struct Setup {
  int mode;
  int versus;
  std::vector<int> purple, yellow;
};

// Arg: CLASSIC 1v1, BUMPER 2v2, CHAOS 1v1, CHAOS 2v2.
const Setup kSetups[] = {{Gameplay::CLASSIC, GameData::ONEVONE, {0}, {1}},
                         {Gameplay::BUMPER, GameData::TWOVTWO, {0, 3}, {8, 6}},
                         {Gameplay::CHAOS, GameData::ONEVONE, {0}, {1}},
                         {Gameplay::CHAOS, GameData::TWOVTWO, {0, 3}, {8, 6}}};

struct Box2dClock : engine::PhysicsWorld::StepWatcher {
  Clock::time_point began;
  Clock::duration total{};
  long steps = 0;
  void BeforeBox2dStep(const b2World&, float) override { began = Clock::now(); ++steps; }
  void AfterBox2dStep(const b2World&) override { total += Clock::now() - began; }
};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_MatchStep(benchmark::State& state) {
  const Setup& s = kSetups[state.range(0)];
  bench::BenchMatch m(s.mode, s.versus, s.purple, s.yellow, false);
  Box2dClock box2d;
  m.physics->SetStepWatcher(&box2d);
  double steps = 0;
  Clock::duration whole{};
  for (auto _ : state) {
    if (m.NeedsNewMatch()) {
      state.PauseTiming();
      m.StartNewMatch();
      state.ResumeTiming();
    }
    // Frames until one more fixed step has run (about 1.2 frames a step).
    Clock::time_point began = Clock::now();
    double before = m.rt.time().fixedTime;
    while (m.rt.time().fixedTime == before) m.Frame();
    whole += Clock::now() - began;
    steps += 1;
  }
  m.physics->SetStepWatcher(nullptr);
  state.counters["bodies"] = m.physics->box2d().GetBodyCount();
  state.counters["matches"] = static_cast<double>(m.matchesPlayed);
  state.counters["box2d_us"] = Micros(box2d.total) / steps;
  state.counters["step_per_box2d"] = Micros(whole) / Micros(box2d.total);
  state.counters["box2d_steps"] = static_cast<double>(box2d.steps) / steps;
}
BENCHMARK(BM_MatchStep)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Five minutes of play (15,000 steps, about a match) recorded once per arena,
// replayed over and over.
void BM_Box2dSameBodies(benchmark::State& state) {
  const Setup& s = kSetups[state.range(0)];
  bench::Box2dTape tape;
  int velocityIterations = 0, positionIterations = 0;
  {
    bench::BenchMatch m(s.mode, s.versus, s.purple, s.yellow, false);
    velocityIterations = m.physics->velocityIterations;
    positionIterations = m.physics->positionIterations;
    m.physics->SetStepWatcher(&tape);
    while (tape.steps.size() < 15000) m.Frame();
    m.physics->SetStepWatcher(nullptr);
  }
  bench::Box2dReplay replay(tape);
  long steps = 0;
  for (auto _ : state) {
    if (replay.AtEnd()) replay.Reset();
    replay.Prepare();
    Clock::time_point began = Clock::now();
    replay.Step(velocityIterations, positionIterations);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
    replay.CountContacts();
    ++steps;
  }
  const double n = static_cast<double>(steps);
  state.counters["pose_writes"] = static_cast<double>(replay.poseWrites) / n;
  state.counters["speed_writes"] = static_cast<double>(replay.speedWrites) / n;
  state.counters["touching"] = static_cast<double>(replay.touchingHere) / n;
  state.counters["touching_match"] = static_cast<double>(replay.touchingInMatch) / n;
}
BENCHMARK(BM_Box2dSameBodies)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
