// Goals: hit points taken, cracks where the ball struck, the ring goal's five
// sizes, red blinking on the last point, death and shattering.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/match/ArenaFixture.h"

namespace arena_test {
namespace {

// `taken` is the expected return value of GetHit, the smaller of the damage and the hit points
// left: 1 point against damage 2 gives 1, and a goal already at 0 gives 0 whatever the damage.
struct HitCase {
  int hp;
  int damage;
  int taken;
};

TEST_F(ArenaTest, GetHitTakesNoMoreThanTheGoalHas) {
  for (HitCase hc : {HitCase{5, 1, 1}, HitCase{5, 2, 2}, HitCase{2, 2, 2}, HitCase{1, 2, 1}, HitCase{0, 1, 0},
                     HitCase{0, 2, 0}}) {
    // Each row gets a goal of its own, so the points taken in one row cannot carry over into the
    // next.
    Goal* goal = MakeGoal(Gameplay::CLASSIC, Yellow(), {22.2f, -1.9f}, hc.hp);
    EXPECT_EQ(goal->GetHit({21, 0}, hc.damage), hc.taken) << "hp " << hc.hp << " damage " << hc.damage;
    EXPECT_EQ(goal->hp, hc.hp - hc.taken);
    // The collider has to go off exactly when the points reach 0: the row {2, 2, 2} ends with it
    // off, while {5, 2, 2} leaves 3 points and a goal that can still be struck.
    EXPECT_EQ(goal->coll->enabled, goal->hp > 0);
  }
}

// `point` is where the ball touches and `crack` the world position expected for the mark. `teamId`
// doubles as the expected facing, 1 for purple and -1 for yellow.
struct CrackCase {
  const char* name;
  int mode;
  int teamId;
  Vec2 goalPos;
  Vec2 point;
  Vec2 crack;
};
void PrintTo(const CrackCase& c, std::ostream* os) { *os << c.name; }

class GoalCrackPlace : public ArenaTest, public ::testing::WithParamInterface<CrackCase> {};

TEST_P(GoalCrackPlace, SitsInsideTheGoalTowardItsMiddle) {
  const CrackCase& cc = GetParam();
  Goal* goal = MakeGoal(cc.mode, cc.teamId == Team::PURPLE ? Purple() : Yellow(), cc.goalPos);
  goal->GetHit(cc.point, 1);
  ASSERT_EQ(goal->cracks.size(), 1u);
  GameObject* crack = goal->cracks[0].get();
  EXPECT_NEAR(crack->transform().position().x, cc.crack.x, 1e-4f);
  EXPECT_NEAR(crack->transform().position().y, cc.crack.y, 1e-4f);
  // The crack hangs under the goal, so its world scale takes in the goal's mirrored x. That is why
  // the next check reads lossyScale and expects -1 for yellow.
  EXPECT_EQ(crack->transform().parent(), &goal->gameObject());
  EXPECT_FLOAT_EQ(crack->transform().lossyScale().x, static_cast<float>(cc.teamId));  // faces like its goal
  EXPECT_FALSE(crack->GetComponent<engine::SpriteRenderer>()->sprite.empty());
}

// In the classic rows the crack lies 0.3 further out than the touch and 0.4 nearer the goal's
// middle in height: (-21, -5) becomes (-21.3, -4.6) and (21, 3) becomes (21.3, 2.6). The bumper
// row moves 5 times as far in height, from 3.1 to 1.1. The circle and corner rows ignore the touch
// and use the goal's own position.
INSTANTIATE_TEST_SUITE_P(
    Modes, GoalCrackPlace,
    ::testing::Values(
        CrackCase{"ClassicPurpleLow", Gameplay::CLASSIC, 1, {-22.2f, -1.9f}, {-21, -5}, {-21.3f, -4.6f}},
        CrackCase{"ClassicYellowHigh", Gameplay::CLASSIC, -1, {22.2f, -1.9f}, {21, 3}, {21.3f, 2.6f}},
        CrackCase{"BumperYellow", Gameplay::BUMPER, -1, {22.2f, -1.9f}, {21, 3.1f}, {21.3f, 3.1f - 0.4f * 5}},
        CrackCase{"CircleAtItsCentre", Gameplay::CIRCLE, 1, {-22, -2.3f}, {-18.5f, 0}, {-22, -2.3f}},
        CrackCase{"CornerAtItsCentre", Gameplay::CORNER, -1, {22, 6.5f}, {19.6f, 6}, {22, 6.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaTest, RingGoalShrinksWithEveryHitAndHoldsStillAMoment) {
  Goal* goal = MakeGoal(Gameplay::RING, Yellow(), {19.6f, -1.9f});
  auto* circle = dynamic_cast<engine::CircleCollider2D*>(goal->coll.get());
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius, 2.0f);
  // Indexed by the number of hits taken, with the starting radius at 0. Hits 3 and 4 share 1.1, so
  // the fourth changes the controller but not the radius.
  const float radius[] = {2.0f, 1.6f, 1.4f, 1.1f, 1.1f};
  // Four hits bring the goal from 5 points to 1, which leaves the last point for the killing hit
  // at the end of the test.
  for (int hit = 1; hit <= 4; ++hit) {
    goal->GetHit(goal->Position(), 1);
    EXPECT_EQ(goal->hp, 5 - hit);
    EXPECT_FLOAT_EQ(circle->radius, radius[hit]);
    EXPECT_EQ(goal->anim->controller(), "goal_ring_" + std::to_string(hit));
    EXPECT_TRUE(goal->ringStopped);
    EXPECT_FLOAT_EQ(goal->transform().localScale.x, -1);  // still facing the middle
  }
  // The first crack has shrunk with every later hit: 1.6/2 * 1.4/2 * 1.1/2 * 1.1/2.
  EXPECT_NEAR(goal->cracks[0]->transform().localScale.y, 0.8f * 0.7f * 0.55f * 0.55f, 1e-4f);
  // Nine steps of 0.02 s make 0.18 s, just short of the 0.2 s pause.
  Step(9);
  EXPECT_TRUE(goal->ringStopped);
  Step(2);  // 0.2 s after the last hit
  EXPECT_FALSE(goal->ringStopped);

  // The earlier pause has already run out, so a false ringStopped after this hit shows that a
  // killing hit starts no new one.
  goal->GetHit(goal->Position(), 1);  // the last point: it dies instead of shrinking
  EXPECT_EQ(goal->hp, 0);
  EXPECT_FALSE(goal->ringStopped);
  EXPECT_FALSE(goal->coll->enabled);
}

TEST_F(ArenaTest, StopRingRestartsItsWait) {
  Goal* goal = MakeGoal(Gameplay::RING, Purple(), {-19.6f, -1.9f});
  goal->StopRing(0.2f);
  Step(5);
  // The second call comes 0.1 s after the first. Eight steps later 0.26 s have passed since the
  // first call but 0.16 s since this one, so the ring is still held only if the wait began anew.
  // Three more steps make 0.22 s and release it.
  goal->StopRing(0.2f);
  Step(8);
  EXPECT_TRUE(goal->ringStopped);
  Step(3);
  EXPECT_FALSE(goal->ringStopped);
}

TEST_F(ArenaTest, LastPointBlinksRedAndDeathFadesTheGoal) {
  // Two points, so that the first hit leaves exactly the last one and starts the blinking.
  Goal* goal = MakeGoal(Gameplay::CLASSIC, Purple(), {-22.2f, -1.9f}, 2);
  auto* sr = goal->picture()->GetComponent<engine::SpriteRenderer>();
  goal->GetHit({-21, 0}, 1);
  Step(13);  // 0.26 s: the colour is on its way to red
  EXPECT_LT(sr->color.g, 1.f);
  EXPECT_FLOAT_EQ(sr->color.r, 1);

  goal->GetHit({-21, 0}, 1);
  // Checked before any step: death has to put the colour back to white at once, or the fade would
  // run on a goal still tinted red.
  EXPECT_EQ(sr->color, (engine::Color{1, 1, 1, 1}));
  Step(6);
  EXPECT_FLOAT_EQ(sr->color.a, 0);
  EXPECT_FALSE(goal->coll->enabled);
  for (auto& c : goal->cracks) EXPECT_FALSE(c->activeSelf());
}

TEST_F(ArenaTest, ShatterThrowsShardsTowardTheMiddle) {
  Goal* goal = MakeGoal(Gameplay::CLASSIC, Yellow(), {22.2f, -1.9f});
  size_t before = rt_.objectCount();
  goal->Shatter();
  // Must hold before back() is read below, since the last object is the shards only if Shatter
  // added exactly one.
  ASSERT_EQ(rt_.objectCount(), before + 1);
  GameObject* shards = rt_.Objects().back();
  EXPECT_EQ(shards->GetComponent<engine::SpriteRenderer>()->sprite, "goal_shards_yellow");
  // The minus sign is the yellow mirroring. The size grows from 0.3 to 1.4 while the shards end 2
  // units nearer the middle than the goal, at 20.2 instead of 22.2.
  EXPECT_FLOAT_EQ(shards->transform().localScale.x, -0.3f);
  Step(75);  // 1.5 s
  EXPECT_NEAR(shards->transform().localScale.x, -1.4f, 1e-4f);
  EXPECT_NEAR(shards->transform().position().x, 20.2f, 1e-4f);
  EXPECT_NEAR(shards->GetComponent<engine::SpriteRenderer>()->color.a, 0, 1e-4f);
}

TEST_F(ArenaTest, YellowGoalsFaceTheMiddle) {
  Goal* goal = MakeGoal(Gameplay::CIRCLE, Yellow(), {22, -2.3f});
  EXPECT_FLOAT_EQ(goal->transform().localScale.x, -1);
  EXPECT_EQ(goal->anim->currentState(), "east");
  Goal* purple = MakeGoal(Gameplay::CIRCLE, Purple(), {-22, -2.3f});
  EXPECT_FLOAT_EQ(purple->transform().localScale.x, 1);
  EXPECT_EQ(purple->anim->currentState(), "west");
}

}  // namespace
}  // namespace arena_test
