#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
struct Host : Component {
  std::vector<std::string> log;
  Routine Steps() {
    log.push_back("begin");
    co_await WaitFrames(2);
    log.push_back("after 2 frames");
    co_await WaitSeconds(0.5f);
    log.push_back("after 0.5 game s");
    co_await WaitSeconds(0.5f, Clock::Real);
    log.push_back("after 0.5 real s");
  }
};

void RunFrames(Runtime& rt, int n) {
  for (int i = 0; i < n; ++i) rt.Frame(0.1f);
}
}  // namespace

TEST(DelayedCalls, GameClockFollowsScaleRealClockDoesNot) {
  Runtime rt;
  auto& h = rt.CreateObject("h")->AddComponent<Host>();
  h.Invoke("game", 0.5f, [&h] { h.log.push_back("game"); });
  h.Invoke("real", 0.5f, [&h] { h.log.push_back("real"); }, Clock::Real);
  Time::SetTimeScale(0);
  RunFrames(rt, 6);
  EXPECT_EQ(h.log, (std::vector<std::string>{"real"}));
  EXPECT_TRUE(h.IsInvoking("game"));
  Time::SetTimeScale(1);
  RunFrames(rt, 5);
  EXPECT_EQ(h.log, (std::vector<std::string>{"real", "game"}));
  EXPECT_FALSE(h.IsInvoking("game"));
}

TEST(DelayedCalls, RepeatCancelAndOrder) {
  Runtime rt;
  auto& h = rt.CreateObject("h")->AddComponent<Host>();
  int ticks = 0;
  h.Invoke("tick", 0.1f, [&ticks] { ++ticks; }, Clock::Game, 0.2f);
  h.Invoke("b", 0.3f, [&h] { h.log.push_back("b"); });
  h.Invoke("a", 0.3f, [&h] { h.log.push_back("a"); });
  h.Invoke("x", 0.3f, [&h] { h.log.push_back("x"); });
  h.CancelInvoke("x");
  RunFrames(rt, 5);  // t = 0.5: ticks at 0.1, 0.3, 0.5
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(h.log, (std::vector<std::string>{"b", "a"}));
  h.CancelInvoke("tick");
  RunFrames(rt, 5);
  EXPECT_EQ(ticks, 3);
}

TEST(DelayedCalls, DroppedWithTheirObject) {
  Runtime rt;
  GameObject* o = rt.CreateObject("h");
  auto& h = o->AddComponent<Host>();
  bool ran = false;
  h.Invoke("later", 0.2f, [&ran] { ran = true; });
  rt.Destroy(o);
  RunFrames(rt, 5);
  EXPECT_FALSE(ran);
  EXPECT_EQ(rt.scheduler().pendingCalls(), 0u);
}

TEST(Routines, WaitFramesGameSecondsAndRealSeconds) {
  Runtime rt;
  auto& h = rt.CreateObject("h")->AddComponent<Host>();
  h.StartRoutine(h.Steps());
  EXPECT_EQ(h.log, (std::vector<std::string>{"begin"}));
  RunFrames(rt, 1);
  EXPECT_EQ(h.log.size(), 1u);
  RunFrames(rt, 1);
  EXPECT_EQ(h.log.back(), "after 2 frames");
  Time::SetTimeScale(0.5f);
  RunFrames(rt, 9);  // 0.45 game s
  EXPECT_EQ(h.log.back(), "after 2 frames");
  RunFrames(rt, 1);  // 0.5 game s
  EXPECT_EQ(h.log.back(), "after 0.5 game s");
  Time::SetTimeScale(0);
  RunFrames(rt, 5);
  EXPECT_EQ(h.log.back(), "after 0.5 real s");
  EXPECT_EQ(rt.scheduler().runningRoutines(), 0u);
}

TEST(Routines, StopWithTheirObject) {
  Runtime rt;
  GameObject* o = rt.CreateObject("h");
  auto& h = o->AddComponent<Host>();
  h.StartRoutine(h.Steps());
  rt.Destroy(o);
  RunFrames(rt, 30);
  EXPECT_EQ(rt.scheduler().runningRoutines(), 0u);
}
