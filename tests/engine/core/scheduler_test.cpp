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

// The scheduler skips its list while nothing can be due; calls made from a
// running call, sooner than every other, and repeats must still come on time.
TEST(DelayedCalls, CallsMadeByCallsAndRepeatsComeOnTimeBetweenQuietFrames) {
  Runtime rt;
  auto& h = rt.CreateObject("h")->AddComponent<Host>();
  h.Invoke("far", 5.f, [&h] { h.log.push_back("far"); });
  h.Invoke("first", 0.1f, [&h] {
    h.log.push_back("first@" + std::to_string(Time::frameCount()));
    h.Invoke("soon", 0.2f, [&h] { h.log.push_back("soon@" + std::to_string(Time::frameCount())); });
  });
  h.Invoke("real", 0.4f, [&h] { h.log.push_back("real@" + std::to_string(Time::frameCount())); }, Clock::Real, 0.3f);
  RunFrames(rt, 7);  // real calls at 0.4 and 0.7 s, frames 4 and 7
  EXPECT_EQ(h.log, (std::vector<std::string>{"first@1", "soon@3", "real@4", "real@7"}));

  // A cancelled call leaves the list at the next frame, due or not.
  h.CancelInvoke("real");
  RunFrames(rt, 1);
  EXPECT_EQ(rt.scheduler().pendingCalls(), 1u);
  EXPECT_TRUE(h.IsInvoking("far"));
}

// Dropping a finished call may reorder the list; calls due together still run
// in the order they were asked for.
TEST(DelayedCalls, CallsDueTogetherKeepTheirOrderAfterOthersLeave) {
  Runtime rt;
  auto& h = rt.CreateObject("h")->AddComponent<Host>();
  h.Invoke("gone", 0.05f, [] {});
  h.Invoke("x", 0.2f, [&h] { h.log.push_back("x"); });
  h.Invoke("y", 0.2f, [&h] { h.log.push_back("y"); });
  h.Invoke("z", 0.2f, [&h] { h.log.push_back("z"); });
  RunFrames(rt, 1);  // "gone" ran and left
  h.CancelInvoke("x");
  h.Invoke("w", 0.1f, [&h] { h.log.push_back("w"); });  // due at 0.2 too, asked for last
  RunFrames(rt, 2);
  EXPECT_EQ(h.log, (std::vector<std::string>{"y", "z", "w"}));
}
