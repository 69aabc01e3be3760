/*
 * Plays tweens through real Runtime frames and checks the values they write, the order of their
 * callbacks and what is left active afterwards. Tests make tweens through the runtime's Tweens,
 * step time in exact quarter seconds and compare with values worked out by hand. Makers and loops
 * are table-driven; the other tests script one situation at a time, such as a callback that
 * changes the set of tweens while it is being advanced, a target that dies, or a sequence that
 * takes over its children. A tween made before a frame is advanced in that frame, while one made
 * during a frame waits for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tintable.h"
#include "engine/core/Tweens.h"

using namespace engine;

namespace {

// Stores the colour it is given, so a test can set the start of a colour tween and read back what
// the tween wrote.
struct Tint : Component, Tintable {
  engine::Color color{1, 1, 1, 1};
  engine::Color GetColor() const override { return color; }
  void SetColor(engine::Color c) override { color = c; }
};

// Frames of a quarter second keep every sum exact in binary.
constexpr float kStep = 0.25f;

// GoogleTest builds a new fixture for each test, so no test sees the objects, tweens or log
// entries of another.
class TweensTest : public ::testing::Test {
 protected:
  void Frames(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i) rt.Frame(dt);
  }
  GameObject* Obj(const std::string& name = "o", Vec3 at = {}) {
    GameObject* o = rt.CreateObject(name);
    o->transform().localPosition = at;
    return o;
  }
  // A linear value tween writing into `out`.
  Tween Value(float& out, float from, float to, float d, GameObject* target = nullptr) {
    // The setter keeps a reference to `out`, which must outlive the tween's last advance. Linear
    // is set here because the default ease is a curve, and the quarter values expected below hold
    // only on a straight line.
    return tw().Float(from, to, d, [&out](float v) { out = v; }, target).SetEase(Ease::Linear);
  }
  Tweens& tw() { return rt.tweens(); }

  // Locals captured by setters and callbacks die with the test body, before this runtime does, so
  // destroying it must not call them. The last test checks this for completion callbacks.
  Runtime rt;
  std::vector<std::string> log;
};

// ---- makers -------------------------------------------------------------

struct MakerCase {
  const char* name;
  std::function<Tween(Tweens&, GameObject*)> make;
  // Reads back the property that `make` tweens, in the space where the maker takes its end: world
  // for Move, local for LocalMove.
  std::function<Vec3(GameObject*)> read;
  // The whole vector, including axes the tween must leave alone: MoveX to 5 expects {5, 2, 3},
  // since y and z stay at their world start.
  Vec3 end;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const MakerCase& c, std::ostream* os) { *os << c.name; }

Vec3 Pos(GameObject* o) { return o->transform().position(); }
Vec3 LocalPos(GameObject* o) { return o->transform().localPosition; }
Vec3 LocalScale(GameObject* o) { return o->transform().localScale; }

// Each case starts with the object at local (1, 2, 3), scale 1, rotation 0,
// under a parent at (10, 0, 0): world position (11, 2, 3).
const MakerCase kMakers[] = {
    {"Move", [](Tweens& t, GameObject* o) { return t.Move(o, {5, 6, 7}, 1); }, Pos, {5, 6, 7}},
    {"MoveX", [](Tweens& t, GameObject* o) { return t.MoveX(o, 5, 1); }, Pos, {5, 2, 3}},
    {"MoveY", [](Tweens& t, GameObject* o) { return t.MoveY(o, 5, 1); }, Pos, {11, 5, 3}},
    {"MoveZ", [](Tweens& t, GameObject* o) { return t.MoveZ(o, 5, 1); }, Pos, {11, 2, 5}},
    {"LocalMove", [](Tweens& t, GameObject* o) { return t.LocalMove(o, {-1, -2, 0}, 1); }, LocalPos, {-1, -2, 0}},
    {"LocalMoveX", [](Tweens& t, GameObject* o) { return t.LocalMoveX(o, -4, 1); }, LocalPos, {-4, 2, 3}},
    {"LocalMoveY", [](Tweens& t, GameObject* o) { return t.LocalMoveY(o, -4, 1); }, LocalPos, {1, -4, 3}},
    {"ScaleVec", [](Tweens& t, GameObject* o) { return t.Scale(o, Vec3{2, 3, 0}, 1); }, LocalScale, {2, 3, 0}},
    {"ScaleFloat", [](Tweens& t, GameObject* o) { return t.Scale(o, 0.f, 1); }, LocalScale, {0, 0, 0}},
    {"ScaleX", [](Tweens& t, GameObject* o) { return t.ScaleX(o, 3, 1); }, LocalScale, {3, 1, 1}},
    {"ScaleY", [](Tweens& t, GameObject* o) { return t.ScaleY(o, 3, 1); }, LocalScale, {1, 3, 1}},
    {"Rotate", [](Tweens& t, GameObject* o) { return t.Rotate(o, 360, 1); },
     [](GameObject* o) { return Vec3{o->transform().rotation(), 0, 0}; }, {360, 0, 0}},
};

class TweenMaker : public TweensTest, public ::testing::WithParamInterface<MakerCase> {};

TEST_P(TweenMaker, LinearReachesTheExactEndAndPassesHalfway) {
  const MakerCase& c = GetParam();
  GameObject* parent = Obj("parent", {10, 0, 0});
  GameObject* o = rt.CreateObject("o", parent);
  o->transform().localPosition = {1, 2, 3};
  // Read before the tween is made, so the halfway check works for any property. For MoveX the
  // start is 11 and the end 5, which puts the middle at 8.
  Vec3 start = c.read(o);
  bool done = false;
  c.make(tw(), o).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Frames(2);
  Vec3 mid = c.read(o);
  Vec3 half = Lerp(start, c.end, 0.5f);
  // The middle gets a tolerance, while the end below is compared far more tightly: a finished
  // tween has to land on its end value.
  EXPECT_NEAR(mid.x, half.x, 1e-4f);
  EXPECT_NEAR(mid.y, half.y, 1e-4f);
  EXPECT_NEAR(mid.z, half.z, 1e-4f);
  EXPECT_FALSE(done);
  Frames(2);
  EXPECT_TRUE(done);
  Vec3 end = c.read(o);
  EXPECT_FLOAT_EQ(end.x, c.end.x);
  EXPECT_FLOAT_EQ(end.y, c.end.y);
  EXPECT_FLOAT_EQ(end.z, c.end.z);
  // A finished tween leaves the active list within the frame that completes it, not one frame
  // later.
  EXPECT_EQ(tw().activeCount(), 0u);
}

// The name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Makers, TweenMaker, ::testing::ValuesIn(kMakers),
                         [](const auto& info) { return std::string(info.param.name); });

// Both tweens run on the same position for half a second. If one wrote the whole vector from its
// own start, it would undo the other's axis; MoveY also ends first, and its -2 must survive the
// rest of MoveX.
TEST_F(TweensTest, SingleAxisTweensOfOneObjectDoNotFight) {
  GameObject* o = Obj();
  tw().MoveX(o, 4, 1);
  tw().MoveY(o, -2, 0.5f);
  Frames(4);
  EXPECT_EQ(o->transform().localPosition, (Vec3{4, -2, 0}));
}

TEST_F(TweensTest, RelativeEndIsAnOffsetFromTheStartReadAfterTheDelay) {
  GameObject* o = Obj("o", {1, 1, 0});
  tw().LocalMoveY(o, -1, 0.5f).SetRelative().SetDelay(0.5f);
  Frames(1);
  o->transform().localPosition.y = 5;  // moved by someone else during the delay
  Frames(4);
  // The delay ends with the second frame, when y is 5, so the end is 5 - 1 = 4. A start read when
  // the tween was made would have given 1 - 1 = 0.
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 4);
}

TEST_F(TweensTest, ValueTweenStartsAtFromAndDefaultEaseIsOutQuad) {
  float v = -1;
  tw().Float(10, 20, 1, [&v](float x) { v = x; });
  EXPECT_EQ(v, -1);  // nothing applied before the first advance
  Frames(2);
  // Out-quad at half time is 0.75, so the value is 17.5 where a linear tween would be at 15.
  EXPECT_FLOAT_EQ(v, 10 + 10 * EaseValue(Ease::OutQuad, 0.5f));
  Frames(2);
  EXPECT_FLOAT_EQ(v, 20);
}

// ---- clocks -------------------------------------------------------------

TEST_F(TweensTest, GameTimeFreezesAtScaleZeroWhileRealTimeRuns) {
  float game = 0, real = 0, byDefault = 0;
  Value(game, 0, 1, 1);
  Value(real, 0, 1, 1).SetUpdate(true);
  // The default applies to tweens made after this call: `game`, made before it, keeps the game
  // clock and must stay frozen below.
  tw().SetDefaultClock(Clock::Real);
  Value(byDefault, 0, 1, 1);
  Time::SetTimeScale(0);
  Frames(2);
  EXPECT_EQ(game, 0);
  EXPECT_FLOAT_EQ(real, 0.5f);
  EXPECT_FLOAT_EQ(byDefault, 0.5f);
  Time::SetTimeScale(1);
  // `game` picks up from 0 without catching up on the half second it was frozen, so it reaches 0.5
  // as `real` finishes.
  Frames(2);
  EXPECT_FLOAT_EQ(game, 0.5f);
  EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweensTest, HalfTimeScaleHalvesGameTweens) {
  float game = 0, real = 0;
  Value(game, 0, 1, 1).SetClock(Clock::Game);
  Value(real, 0, 1, 1).SetClock(Clock::Real);
  Time::SetTimeScale(0.5f);
  // Two frames are 0.5 real seconds but 0.25 game seconds.
  Frames(2);
  EXPECT_FLOAT_EQ(game, 0.25f);
  EXPECT_FLOAT_EQ(real, 0.5f);
}

// ---- timing -------------------------------------------------------------

struct Spawner : Component {
  // Makes one tween from inside Update, the point in a frame where game code usually does so. The
  // test sets the pointers and raises `spawn` before the frame.
  Tweens* tweens = nullptr;
  float* out = nullptr;
  bool spawn = false;
  void Update() override {
    if (!spawn) return;
    // Lowered first, so later Updates do not add a second tween writing to the same float.
    spawn = false;
    tweens->Float(0, 1, 1, [this](float v) { *out = v; }).SetEase(Ease::Linear);
  }
};

TEST_F(TweensTest, MadeDuringAFrameStartsCountingInTheNextAdvance) {
  float inUpdate = -1, outside = -1;
  auto& s = Obj()->AddComponent<Spawner>();
  s.tweens = &tw();
  s.out = &inUpdate;
  s.spawn = true;
  Value(outside, 0, 1, 1);
  // One frame separates the two cases: the tween made outside has moved by a quarter, while the
  // one made in Update has not even written its start, so -1 is still there.
  Frames(1);
  EXPECT_EQ(inUpdate, -1);  // made in this frame's Update: not yet advanced
  EXPECT_FLOAT_EQ(outside, 0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(inUpdate, 0.25f);
  EXPECT_FLOAT_EQ(outside, 0.5f);
}

TEST_F(TweensTest, DelayHoldsTheValueAndElapsedCountsAfterIt) {
  float v = -1;
  Tween t = Value(v, 0, 1, 1).SetDelay(0.5f);
  // The delay is used up exactly, with no time left over for the tween. It still starts and writes
  // its first value, which turns the -1 into 0.
  Frames(2);
  EXPECT_EQ(v, 0);  // started exactly at the end of the delay
  EXPECT_EQ(t.Elapsed(), 0);
  Frames(1);
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweensTest, ZeroDurationCompletesOnItsFirstAdvance) {
  float v = 0;
  int done = 0;
  Value(v, 0, 3, 0).OnComplete([&] { ++done; });
  // The first of these frames completes the tween; the other two show that it does not complete
  // again.
  Frames(3);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(done, 1);
}

// ---- loops --------------------------------------------------------------

struct LoopCase {
  const char* name;
  float duration;  // of one loop, tweening 0 -> 1
  // -1 loops without end; otherwise the total number of plays, the first one included.
  int loops;
  LoopType type;
  // In the finite cases the last entry repeats the one before it, to check that the value holds
  // once the tween is gone.
  std::vector<float> expected;  // value after each quarter-second frame
  bool endsActive;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

// A frame landing on the boundary between two restart loops already shows the next loop's start:
// RestartTwice gives 0 at 1.0 s, and reaches 1 only at 2.0 s, where no loop follows. Yoyo turns
// round at the boundary, so it does show 1 there. An even number of yoyo loops ends back at 0, an
// odd number at 1; YoyoThree takes two frames per loop and ends on its sixth.
const LoopCase kLoops[] = {
    {"Once", 1, 1, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1, 1}, false},
    {"RestartTwice", 1, 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1, 1}, false},
    {"YoyoTwo", 1, 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}, false},
    {"YoyoThree", 0.5f, 3, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}, false},
    {"RestartEndless", 1, -1, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f}, true},
    {"YoyoEndless", 0.5f, -1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f}, true},
};

class TweenLoops : public TweensTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValuesFollowTheLoopsAndCompleteOnceAtTheEnd) {
  const LoopCase& c = GetParam();
  float v = -1;
  int done = 0;
  Tween t = Value(v, 0, 1, c.duration).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
  for (size_t i = 0; i < c.expected.size(); ++i) {
    Frames(1);
    EXPECT_FLOAT_EQ(v, c.expected[i]) << "frame " << i;
  }
  EXPECT_EQ(t.IsActive(), c.endsActive);
  // Endless tweens never complete by themselves, so their count stays at zero.
  EXPECT_EQ(done, c.endsActive ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops, ::testing::ValuesIn(kLoops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweensTest, EndlessBobKeepsGoingForLongAndCompleteEndsItsCurrentLoop) {
  GameObject* o = Obj("arrow", {0, 3, 0});
  // Relative, so it swings between 3 and 2.5, with one frame for each swing.
  Tween bob = tw().LocalMoveY(o, -0.5f, 0.25f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutQuad);
  Frames(401);  // 100.25 s: an odd number of quarter seconds ends a downward swing
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 2.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 3);
  rt.Frame(0.125f);  // half-way down
  bool done = false;
  // An endless tween has no final loop to jump to, so Complete lands on the end of the swing in
  // progress. That swing goes down, hence 2.5 and not 3. The callback has run by the time the call
  // returns, with no frame in between.
  bob.OnComplete([&] { done = true; }).Complete();
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 2.5f);
  EXPECT_FALSE(bob.IsActive());
}

// ---- callbacks ----------------------------------------------------------

TEST_F(TweensTest, UpdatesThenOneCompleteAfterTheFinalValue) {
  float v = 0;
  int updates = 0;
  // The values in the log show the order within a frame: the setter writes first, then the update
  // callback runs, then completion. The first entry already holds 0.5, the value of its own frame.
  Value(v, 0, 1, 0.5f)
      .OnUpdate([&] {
        ++updates;
        log.push_back("update " + std::to_string(v));
      })
      .OnComplete([&] { log.push_back("complete " + std::to_string(v)); });
  Frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"update 0.500000", "update 1.000000", "complete 1.000000"}));
}

TEST_F(TweensTest, CompleteCallbackMayKillAndCreateTweensWithoutSkippingAny) {
  float a = 0, b = 0, c = 0, d = -1;
  // Declared before the first callback so that it can be captured by reference, and filled in
  // below before any frame runs.
  Tween tc;
  // All three tweens finish in the same frame, so this runs while the advance still has b and c
  // ahead of it. It removes a later tween and adds a new one, and b must still get its turn.
  Value(a, 0, 1, 0.25f).OnComplete([&] {
    log.push_back("a");
    tc.Kill();
    Value(d, 0, 1, 0.5f).OnComplete([&] { log.push_back("d"); });
  });
  Value(b, 0, 1, 0.25f).OnComplete([&] { log.push_back("b"); });
  tc = Value(c, 0, 1, 0.25f).OnComplete([&] { log.push_back("c"); });
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 0);   // killed before its turn: never applied
  EXPECT_EQ(d, -1);  // made during the advance: waits for the next
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(TweensTest, CallbackMovingAnEarlierTweenIntoASequenceSkipsNone) {
  float x = 0, a = 0, b = 0;
  Tween early = Value(x, 0, 1, 2);
  // Appending takes `early` out of the active tweens, from a place the advance has already passed.
  // If the later ones simply moved up by one, b would be stepped over and miss this frame.
  Value(a, 0, 1, 0.25f).OnComplete([&] { tw().Sequence().Append(early); });
  Value(b, 0, 1, 1);
  Frames(1);
  EXPECT_FLOAT_EQ(b, 0.25f);
  Frames(1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(x, 0.125f);  // restarted inside its new sequence: 0.25 s of 2 s
}

TEST_F(TweensTest, CallbackReplacingItselfAndCompletingItselfRunsOnce) {
  float v = 0;
  int updates = 0, done = 0;
  Tween t = Value(v, 0, 1, 1);
  // The first callback replaces itself while it is running. The inner lambda's references reach
  // the test's own locals, not the outer closure, so they stay good after the outer one is
  // dropped. Frame 1 runs the outer at v = 0.25; frame 2 runs the inner at 0.5, which completes
  // the tween.
  t.OnUpdate([&] {
    ++updates;
    t.OnUpdate([&] {
      ++updates;
      if (v >= 0.5f) t.Complete();
    });
  });
  t.OnComplete([&] { ++done; });
  Frames(4);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(updates, 2);  // the jump to the end does not re-enter the running callback
}

// ---- control ------------------------------------------------------------

TEST_F(TweensTest, KillPauseAndPlayByTarget) {
  GameObject* a = Obj("a");
  GameObject* b = Obj("b");
  int doneA = 0;
  float va = 0;
  tw().MoveX(a, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
  Value(va, 0, 1, 1, a);
  tw().MoveX(b, 4, 1).SetEase(Ease::Linear);
  Frames(1);
  // The counts are of tweens, not objects: the move on `a` and the value tween that names `a` as
  // its target.
  EXPECT_EQ(tw().Pause(a), 2);
  Frames(1);
  EXPECT_FLOAT_EQ(a->transform().localPosition.x, 1);
  EXPECT_FLOAT_EQ(va, 0.25f);  // a value tween with a target pauses with it
  EXPECT_FLOAT_EQ(b->transform().localPosition.x, 2);
  EXPECT_EQ(tw().Play(a), 2);
  Frames(1);
  // Playing again continues from 1 without making up the paused frame, so one more quarter of 4
  // gives 2.
  EXPECT_FLOAT_EQ(a->transform().localPosition.x, 2);
  EXPECT_TRUE(tw().IsTweening(a));

  // With `true` the tweens jump to their ends and run their callbacks before being removed. Kill
  // without it, as used on b below, leaves values where they are.
  EXPECT_EQ(tw().Kill(a, true), 2);
  EXPECT_EQ(doneA, 1);
  EXPECT_FLOAT_EQ(a->transform().localPosition.x, 4);
  EXPECT_EQ(va, 1);
  EXPECT_FALSE(tw().IsTweening(a));
  EXPECT_EQ(tw().Kill(a), 0);

  EXPECT_EQ(tw().Kill(b), 1);
  Frames(4);
  // b was never paused and had three frames before the kill, so it stays at 3 of 4 through the
  // next second.
  EXPECT_FLOAT_EQ(b->transform().localPosition.x, 3);  // stopped where it was
  EXPECT_EQ(tw().activeCount(), 0u);
}

// Completing by target runs callbacks: one that makes a tween on the same
// target leaves it running, one that kills a later tween keeps it uncounted.
TEST_F(TweensTest, CompletingByTargetGoesOverTheTweensAsTheyWereAsked) {
  GameObject* a = Obj("a");
  float first = 0, second = 0, made = 0;
  Tween later;
  Value(first, 0, 1, 1, a).OnComplete([&] {
    later.Kill();
    Value(made, 0, 1, 1, a);
  });
  later = Value(second, 0, 1, 1, a);
  EXPECT_EQ(tw().Kill(a, true), 1);  // the second was killed on the way, the third made after the ask
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(tw().IsTweening(a));  // the one made by the callback
  Frames(1);
  EXPECT_FLOAT_EQ(made, 0.25f);
}

TEST_F(TweensTest, KillByIdAndKillAll) {
  float a = 0, b = 0, c = 0;
  int done = 0;
  Value(a, 0, 1, 1).SetId("blink").OnComplete([&] { ++done; });
  Value(b, 0, 1, 1).SetId("blink").OnComplete([&] { ++done; });
  Value(c, 0, 1, 1).SetId("other");
  // Both tweens are killed before their first advance, so `a` never leaves 0, and since this Kill
  // does not complete them, `done` stays 0 too.
  EXPECT_EQ(tw().Kill("blink"), 2);
  EXPECT_EQ(tw().Kill("blink"), 0);
  Frames(1);
  EXPECT_EQ(a, 0);
  EXPECT_FLOAT_EQ(c, 0.25f);
  tw().KillAll();
  Frames(4);
  EXPECT_FLOAT_EQ(c, 0.25f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tw().activeCount(), 0u);
}

TEST_F(TweensTest, HandleCallsAreNoOpsOnceTheTweenIsGone) {
  float v = 0;
  int done = 0;
  Tween t = Value(v, 0, 1, 0.25f).OnComplete([&] { ++done; });
  // Copies refer to the same tween. The tests below use the copy to show that it goes dead along
  // with the original.
  Tween copy = t;
  Frames(1);
  EXPECT_FALSE(copy.IsActive());
  EXPECT_FALSE(copy.IsPlaying());
  // Each setter on a dead handle still returns something to chain on. If the new callback were
  // stored and run, `done` would jump by 10.
  copy.SetDelay(1).SetLoops(3).OnComplete([&] { done += 10; }).Play();
  copy.Kill(true);
  copy.Complete();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(copy.Elapsed(), 0);
  Tween empty;
  empty.Kill();
  EXPECT_FALSE(empty.IsActive());
  EXPECT_TRUE(copy == t);
  EXPECT_FALSE(empty == t);
}

TEST_F(TweensTest, KillWithCompleteBeforeTheDelayReadsTheStartAndLands) {
  GameObject* o = Obj("o", {2, 0, 0});
  int done = 0;
  Tween t = tw().MoveX(o, 1, 1).SetRelative().SetDelay(5).OnComplete([&] { ++done; });
  // The tween has not read its start yet. Completing it skips the remaining delay and reads x = 2
  // now, so the relative end is 2 + 1 = 3.
  t.Kill(true);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 3);
  EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, PauseAllSparesMinionsAndPlayAllResumesExactlyThose) {
  GameObject* fighter = Obj("fighter");
  GameObject* minion = Obj("minion");
  minion->tag = "Minion";
  float fx = 0, mx = 0, real = 0, loose = 0, held = 0;
  Value(fx, 0, 1, 1, fighter).SetClock(Clock::Game);
  Value(mx, 0, 1, 1, minion).SetClock(Clock::Game);
  Value(loose, 0, 1, 1).SetClock(Clock::Game);
  Value(real, 0, 1, 1, fighter).SetClock(Clock::Real);
  Tween userPaused = Value(held, 0, 1, 1, fighter).SetClock(Clock::Game);
  // Paused before PauseAll, so PauseAll must not report it; otherwise PlayAll would resume a tween
  // that its owner wants held.
  userPaused.Pause();

  // The filter also gets tweens that have no target, for which the pointer is null, so it has to
  // test that before reading the tag.
  std::vector<Tween> paused = tw().PauseAll(Clock::Game, [](GameObject* target) {
    return !target || target->tag != "Minion";
  });
  EXPECT_EQ(paused.size(), 2u);  // fighter's and the target-less one
  Frames(2);
  EXPECT_EQ(fx, 0);
  EXPECT_EQ(loose, 0);
  EXPECT_FLOAT_EQ(mx, 0.5f);  // minion timers keep running
  EXPECT_FLOAT_EQ(real, 0.5f);

  // Resuming goes by the returned handles and not by clock or target, which is what keeps `held`
  // paused.
  tw().PlayAll(paused);
  Frames(1);
  EXPECT_FLOAT_EQ(fx, 0.25f);
  EXPECT_FLOAT_EQ(loose, 0.25f);
  EXPECT_EQ(held, 0);  // paused by its owner before: stays paused
  EXPECT_FALSE(userPaused.IsPlaying());
}

// ---- destruction --------------------------------------------------------

TEST_F(TweensTest, DestroyedTargetDropsItsTweensWithoutCallbacks) {
  GameObject* o = Obj();
  int calls = 0;
  float v = 0;
  Tween move = tw().MoveX(o, 5, 1).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
  Value(v, 0, 1, 1, o).OnComplete([&] { ++calls; });
  Frames(1);
  // The first frame has already run the update callback; clearing the count leaves just what
  // happens after the destruction.
  calls = 0;
  rt.Destroy(o);  // marked now, gone at the end of the next frame
  // Marking is enough to stop the tweens: `v` keeps its 0.25 even though the object lives on until
  // the end of the next frame.
  Frames(6);
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tw().activeCount(), 0u);
}

struct SelfDestroyer : Component {
  void Update() override {
    // Game time reaches 0.5 on the second frame, the same frame in which the test's half-second
    // tween would complete. Update runs before the tweens advance, so the mark is already set when
    // the tween's turn comes.
    if (Time::time() >= 0.5f) gameObject().runtime().Destroy(&gameObject());
  }
};

TEST_F(TweensTest, TargetDestroyedByItsOwnUpdateIsNotTweenedThatFrame) {
  GameObject* o = Obj();
  o->AddComponent<SelfDestroyer>();
  bool done = false;
  tw().MoveX(o, 1, 0.5f).OnComplete([&] { done = true; });
  Frames(3);
  EXPECT_FALSE(done);
  EXPECT_EQ(rt.Find("o"), nullptr);
}

// ---- colour -------------------------------------------------------------

TEST_F(TweensTest, FadeChangesOnlyAlphaAndColorTintsEverything) {
  GameObject* o = Obj();
  auto& tint = o->AddComponent<Tint>();
  tint.color = {1, 0.5f, 0, 1};
  tw().Fade(o, 0, 1).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_EQ(tint.color, (engine::Color{1, 0.5f, 0, 0.5f}));
  Frames(2);
  EXPECT_EQ(tint.color, (engine::Color{1, 0.5f, 0, 0}));

  tw().Color(o, {0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  // Halfway from {1, 0.5, 0, 0} to {0, 0, 1, 1}. Alpha moves along with the other channels, so a
  // colour tween also undoes the fade.
  EXPECT_EQ(tint.color, (engine::Color{0.5f, 0.25f, 0.5f, 0.5f}));
  Frames(1);
  EXPECT_EQ(tint.color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(TweensTest, ColourTweenOnAnObjectWithoutTintStillRunsItsCallbacks) {
  GameObject* o = Obj();
  bool done = false;
  // There is no colour to write here, but code waiting for the fade to end must still be told.
  tw().Fade(o, 0, 0.25f).OnComplete([&] { done = true; });
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(TweensTest, ColourPingPongBetweenTwoFrames) {
  GameObject* o = Obj();
  auto& tint = o->AddComponent<Tint>();
  engine::Color purple{0.5f, 0, 1, 1}, yellow{1, 1, 0, 1};
  tint.color = purple;
  tw().Color(o, yellow, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // Four frames make one swing, so both checks land exactly on a turning point, where the full end
  // colour must show.
  Frames(4);
  EXPECT_EQ(tint.color, yellow);
  Frames(4);
  EXPECT_EQ(tint.color, purple);
}

// ---- shakes and punches -------------------------------------------------

std::vector<Vec3> ShakePath(Runtime& rt, uint64_t seed, Vec3 strength, bool fadeOut) {
  // The shake draws from the shared Random, so seeding just before making it is what lets two
  // calls be compared point by point.
  Random::SetSeed(seed);
  GameObject* o = rt.CreateObject("shaken");
  o->transform().localPosition = {1, 1, 0};
  rt.tweens().ShakePosition(o, 0.5f, strength, 10, 90, fadeOut);
  std::vector<Vec3> path;
  // Twelve frames are 0.6 s, longer than the 0.5 s shake, so the last point of the path shows
  // where the object comes to rest.
  for (int i = 0; i < 12; ++i) {
    rt.Frame(1 / 20.f);
    path.push_back(o->transform().localPosition);
  }
  // Removed at once, so the next call on the same runtime starts without this object or its
  // tweens.
  rt.DestroyImmediate(o);
  return path;
}

TEST_F(TweensTest, ShakeIsSeededStaysWithinStrengthAndReturnsToTheStart) {
  Vec3 strength{0.6f, 0.2f, 0};
  auto a = ShakePath(rt, 7, strength, true);
  auto b = ShakePath(rt, 7, strength, true);
  auto other = ShakePath(rt, 8, strength, true);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, other);
  bool moved = false;
  for (Vec3 p : a) {
    EXPECT_LE(std::fabs(p.x - 1), strength.x + 1e-5f);
    EXPECT_LE(std::fabs(p.y - 1), strength.y + 1e-5f);
    // An axis with zero strength must not move at all, hence the exact comparison.
    EXPECT_EQ(p.z, 0);
    moved = moved || p != Vec3{1, 1, 0};
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(a.back(), (Vec3{1, 1, 0}));
}

TEST_F(TweensTest, OneAxisShakeSwingsToBothSides) {
  // The negative strength must give a swing to both sides, not an offset to the left. Without the
  // fade the swings keep their size, so both should pass the 0.1 mark.
  auto path = ShakePath(rt, 3, {-0.6f, 0, 0}, false);
  bool left = false, right = false;
  for (Vec3 p : path) {
    left = left || p.x < 1 - 0.1f;
    right = right || p.x > 1 + 0.1f;
    EXPECT_EQ(p.y, 1);
  }
  EXPECT_TRUE(left && right);
}

TEST_F(TweensTest, ShakeScaleAndPunchScaleEndOnTheStartScale) {
  GameObject* glow = Obj("glow");
  glow->transform().localScale = {1, 1, 1};
  tw().ShakeScale(glow, 0.6f, {0.4f, 0.4f, 0});
  GameObject* icon = Obj("icon");
  icon->transform().localScale = {2, 2, 1};
  tw().PunchScale(icon, {0.5f, 0.5f, 0}, 0.5f, 4, 0.5f);
  rt.Frame(0.125f);  // first quarter of the punch's first swing... and past it
  EXPECT_GT(icon->transform().localScale.x, 2);
  // The frames add up to 0.875 s, past the end of the 0.6 s shake and the 0.5 s punch. Both scales
  // must then match their start exactly, with no leftover offset.
  Frames(3);
  EXPECT_EQ(glow->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(icon->transform().localScale, (Vec3{2, 2, 1}));
}

// ---- sequences ----------------------------------------------------------

TEST_F(TweensTest, SequenceWithIntervalsJoinsInsertsAndCallbacksInOrder) {
  GameObject* o = Obj();
  auto& tint = o->AddComponent<Tint>();
  TweenSequence seq = tw().Sequence();
  // The timeline in seconds: MoveX 0 to 1, pause to 1.5, MoveY 1.5 to 2 with the fade joined at
  // 1.5 and over at 1.75, and the callback at 2. Insert uses an absolute time and does not move
  // the end: ScaleX runs from 0.25 to 0.5, inside MoveX.
  seq.Append(tw().MoveX(o, 2, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }))
      .AppendInterval(0.5f)
      .Append(tw().MoveY(o, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("y"); }))
      .Join(tw().Fade(o, 0, 0.25f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("fade"); }))
      .AppendCallback([&] { log.push_back("callback"); })
      .Insert(0.25f, tw().ScaleX(o, 3, 0.25f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("scale"); }));
  seq.OnComplete([&] { log.push_back("sequence"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2);
  EXPECT_EQ(tw().activeCount(), 1u);  // the children belong to the sequence now

  Frames(2);  // 0.5
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 3);
  Frames(2);  // 1.0
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 2);
  EXPECT_EQ(o->transform().localPosition.y, 0);
  EXPECT_EQ(tint.color.a, 1);
  Frames(3);  // 1.75: in the MoveY slot, after the joined fade
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 0.5f);
  EXPECT_EQ(tint.color.a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"scale", "x", "fade"}));
  Frames(1);
  // Three things fall on 2.0 s and keep their order: the child's own completion, then the callback
  // appended after it, then the sequence's completion.
  EXPECT_EQ(log, (std::vector<std::string>{"scale", "x", "fade", "y", "callback", "sequence"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweensTest, AppendedMoveStartsFromWhereThePreviousOneLeftIt) {
  GameObject* o = Obj();
  TweenSequence seq = tw().Sequence();
  // The second move reads its start when its turn comes, at x = 4, and not when it is made, at x =
  // 0. Its relative end is therefore 5, and it is halfway there at 0.75 s.
  seq.Append(tw().MoveX(o, 4, 0.5f)).Append(tw().MoveX(o, 1, 0.5f).SetRelative().SetEase(Ease::Linear));
  Frames(3);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 4.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 5);
}

TEST_F(TweensTest, SequenceDelayAndRestartLoopsReplayChildrenAndCallbacks) {
  float v = 0;
  int calls = 0, done = 0;
  TweenSequence seq = tw().Sequence();
  seq.AppendCallback([&] { ++calls; }).Append(Value(v, 0, 1, 0.5f)).AppendCallback([&] { ++calls; });
  seq.SetDelay(0.5f).SetLoops(3).OnComplete([&] { ++done; });
  Frames(1);
  EXPECT_EQ(calls, 0);
  Frames(2);  // 0.25 into loop 1
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_EQ(calls, 1);
  Frames(2);  // 0.25 into loop 2: rewound and playing again
  EXPECT_FLOAT_EQ(v, 0.5f);
  // Three calls by now: both callbacks of loop 1 and the opening one of loop 2. Three loops of two
  // callbacks give the 6 checked below.
  EXPECT_EQ(calls, 3);
  Frames(3);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(done, 1);
}

TEST_F(TweensTest, YoyoSequenceAndNestedSequencePlayBack) {
  GameObject* o = Obj();
  TweenSequence inner = tw().Sequence();
  inner.Append(tw().LocalMoveX(o, 1, 0.5f).SetEase(Ease::Linear)).Append(tw().LocalMoveY(o, 1, 0.5f).SetEase(Ease::Linear));
  TweenSequence outer = tw().Sequence();
  outer.Append(inner).SetLoops(2, LoopType::Yoyo);
  Frames(4);
  EXPECT_EQ(o->transform().localPosition, (Vec3{1, 1, 0}));
  // Playing back reverses the inner sequence as well: y, which moved last, returns first, and x
  // stays at 1 until y is back at 0.
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 0.5f);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
  Frames(3);
  EXPECT_EQ(o->transform().localPosition, (Vec3{0, 0, 0}));
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweensTest, SequenceIsControlledAsOneAndItsChildrenAreNot) {
  GameObject* o = Obj();
  TweenSequence seq = tw().Sequence();
  Tween child = tw().MoveX(o, 2, 1).SetEase(Ease::Linear);
  seq.Append(child);
  // Kill and Pause on the child's handle do nothing, since removing or stopping one child would
  // break the timeline. IsPlaying still answers, and follows the state of the sequence.
  child.Kill();  // inside a sequence: the sequence decides
  child.Pause();
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0.5f);
  EXPECT_TRUE(child.IsPlaying());
  EXPECT_EQ(tw().Pause(o), 1);  // the sequence took its first child's target
  EXPECT_FALSE(child.IsPlaying());
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0.5f);
  tw().Play(o);
  bool done = false;
  seq.OnComplete([&] { done = true; });
  // Counts 1 for the sequence; the child is not counted apart. Completing it also carries the
  // child to its end at x = 2.
  EXPECT_EQ(tw().Kill(o, true), 1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 2);
}

TEST_F(TweensTest, SequenceChildWhoseTargetDiesIsSkippedAndTheRestPlays) {
  GameObject* a = Obj("a");
  GameObject* b = Obj("b");
  int bCalls = 0;
  bool done = false;
  TweenSequence seq = tw().Sequence();
  // The joined move on b is the longest in its slot, so the last move starts at 1 s and ends at
  // 1.5 s. The seven frames run to 1.75 s.
  seq.Append(tw().MoveX(a, 1, 0.5f))
      .Join(tw().MoveX(b, 1, 1).OnComplete([&] { ++bCalls; }))
      .Append(tw().MoveY(a, 1, 0.5f));
  seq.OnComplete([&] { done = true; });
  Frames(1);
  rt.Destroy(b);
  Frames(6);
  EXPECT_EQ(bCalls, 0);
  EXPECT_TRUE(done);
  EXPECT_EQ(a->transform().localPosition, (Vec3{1, 1, 0}));
}

TEST_F(TweensTest, SequenceRefusesItselfAndAdditionsOnceStarted) {
  GameObject* o = Obj();
  TweenSequence seq = tw().Sequence();
  // Appending a sequence to itself is refused but still returns the sequence, so the chain goes on
  // and the real move is added.
  seq.Append(seq).Append(tw().MoveX(o, 1, 0.5f));
  Frames(1);
  Tween late = tw().MoveY(o, 1, 0.5f);
  // The sequence has already been advanced, so its timeline is fixed. The refused tween is neither
  // lost nor killed: it stays active and brings y to 1 by itself.
  seq.Append(late);
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  EXPECT_EQ(tw().activeCount(), 2u);  // the late tween runs on its own
  Frames(2);
  EXPECT_EQ(o->transform().localPosition, (Vec3{1, 1, 0}));
}

TEST_F(TweensTest, TeardownWithRunningTweensIsClean) {
  // A runtime of its own, so that the test can destroy it midway and see any callback it makes.
  auto rt2 = std::make_unique<Runtime>();
  GameObject* o = rt2->CreateObject("o");
  rt2->tweens().MoveX(o, 1, 1).OnComplete([] { FAIL() << "no callbacks at teardown"; });
  rt2->tweens().Sequence().Append(rt2->tweens().MoveY(o, 1, 1));
  // One short frame gets both tweens under way, so the teardown meets running tweens, one of them
  // inside a sequence.
  rt2->Frame(0.1f);
  rt2.reset();
  SUCCEED();
}

}  // namespace
