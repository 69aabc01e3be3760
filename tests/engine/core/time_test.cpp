/*
 * Drives a Runtime frame by frame to check how many fixed steps it takes and what Time reports,
 * then checks the seeded Random on its own. A component counts its FixedUpdate calls, and the
 * tests compare that count with the game time gone by, under several time scales and after a
 * stall.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
struct FixedCounter : Component {
  int steps = 0;
  float lastDelta = 0;
  void FixedUpdate() override {
    ++steps;
    lastDelta = Time::deltaTime();
  }
};
}  // namespace

// Fixed steps owed by 60 frames of 1/60 s: one second of game time at the
// scale, in steps of 0.02 s.
class FixedStepsUnderScale : public ::testing::TestWithParam<std::pair<float, int>> {};

TEST_P(FixedStepsUnderScale, StepsFollowScaledTime) {
  auto [scale, expected] = GetParam();
  Runtime rt;
  auto& c = rt.CreateObject("c")->AddComponent<FixedCounter>();
  Time::SetTimeScale(scale);
  for (int i = 0; i < 60; ++i) rt.Frame(1 / 60.f);
  // At scale 0.3, one real second gives 0.3 game seconds, and 0.3 / 0.02 is 15 steps. One step of
  // slack allows for rounding in the sum of sixty float frame times.
  EXPECT_NEAR(c.steps, expected, 1);
  if (expected > 0) {
    EXPECT_FLOAT_EQ(c.lastDelta, 0.02f);
  }
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4);
  EXPECT_NEAR(Time::time(), scale, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepsUnderScale,
                         ::testing::Values(std::pair{0.f, 0}, std::pair{0.3f, 15}, std::pair{1.f, 50}));

TEST(Time, LongFramesAreCappedAndStepsBounded) {
  Runtime rt;
  auto& c = rt.CreateObject("c")->AddComponent<FixedCounter>();
  rt.Frame(0.02f);  // starts the component
  // The starting frame may already have taken a step; clearing the count leaves the stall's steps
  // alone to be measured.
  c.steps = 0;
  rt.Frame(5.f);  // a stall
  EXPECT_LE(c.steps, Runtime::kMaxFixedStepsPerFrame);
  EXPECT_NEAR(Time::unscaledDeltaTime(), Runtime::kMaxFrameTime, 1e-6);
}

TEST(Random, SameSeedSameSequenceAndInclusiveRanges) {
  Random::SetSeed(42);
  std::vector<int> a;
  for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 9));
  Random::SetSeed(42);
  std::vector<int> b;
  for (int i = 0; i < 100; ++i) b.push_back(Random::Range(0, 9));
  EXPECT_EQ(a, b);
  bool seen0 = false, seen9 = false;
  for (int v : a) {
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 9);
    seen0 |= v == 0;
    seen9 |= v == 9;
  }
  // The seed is fixed, so whether a hundred draws reach both ends does not vary between runs.
  EXPECT_TRUE(seen0 && seen9);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::Range(-2.f, 3.f);
    ASSERT_GE(f, -2.f);
    ASSERT_LT(f, 3.f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  // Ends given the wrong way round are swapped: still both ends, nothing outside.
  std::set<int> reversed;
  for (int i = 0; i < 200; ++i) reversed.insert(Random::Range(3, 1));
  EXPECT_EQ(reversed, (std::set<int>{1, 2, 3}));
}
