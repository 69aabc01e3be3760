// Who the ball hurts: an owned ball damages the other team's goal and
// minions while the round is active; a neutral ball, a ball of the same team
// or a hit outside the active round does nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "match/Character.h"
#include "tests/match/ArenaFixture.h"

namespace arena_test {
namespace {

struct DamageCase {
  const char* name;
  int ballTeam;
  bool active;
  bool power;
  int goalHp;
  int expectTaken;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class BallOnGoal : public ArenaTest, public ::testing::WithParamInterface<DamageCase> {};

// The yellow classic goal stands at the right end; the ball flies into it.
TEST_P(BallOnGoal, TakesWhatTheRulesAllow) {
  const DamageCase& dc = GetParam();
  game_->isActive = dc.active;
  Goal* goal = MakeGoal(Gameplay::CLASSIC, Yellow(), {22.2f, -1.9f}, dc.goalHp);
  Yellow()->hp = dc.goalHp;
  Ball* ball = MakeBall({10, -1.9f}, {80, 0}, dc.ballTeam);
  if (dc.power) ball->SetPowerBall(true);
  StepUntilTurned(ball);
  ASSERT_LT(ball->Velocity().x, 0) << "the ball bounced back";
  EXPECT_EQ(goal->hp, dc.goalHp - dc.expectTaken);
  EXPECT_EQ(Yellow()->hp, dc.goalHp - dc.expectTaken);
  EXPECT_EQ(static_cast<int>(goal->cracks.size()), dc.expectTaken > 0 ? 1 : 0);
  EXPECT_EQ(game_->lastGoalDestroyed[1].get(), goal->hp == 0 ? goal : nullptr);
  EXPECT_NEAR(ball->Speed(), 72, 1e-3f);  // the bounce share is lost whoever owns the ball
}

INSTANTIATE_TEST_SUITE_P(
    Owners, BallOnGoal,
    ::testing::Values(DamageCase{"Neutral", Team::NEUTRAL, true, false, 5, 0},
                      DamageCase{"OwnGoal", Team::YELLOW, true, false, 5, 0},
                      DamageCase{"RoundNotActive", Team::PURPLE, false, false, 5, 0},
                      DamageCase{"Enemy", Team::PURPLE, true, false, 5, 1},
                      DamageCase{"PowerBall", Team::PURPLE, true, true, 5, 2},
                      DamageCase{"PowerBallOnLastPoint", Team::PURPLE, true, true, 1, 1},
                      DamageCase{"PowerBallOnTwoPoints", Team::PURPLE, true, true, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

class BallOnMinion : public ArenaTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BallOnMinion, TakesWhatTheRulesAllow) {
  const DamageCase& dc = GetParam();
  game_->isActive = dc.active;
  Minion* minion = MakeMinion(Yellow(), {20.4f, -1.9f});
  Ball* ball = MakeBall({10, -1.9f}, {100, 0}, dc.ballTeam);
  if (dc.power) ball->SetPowerBall(true);
  StepUntilTurned(ball);
  ASSERT_LT(ball->Velocity().x, 0);
  EXPECT_EQ(minion->hp, 2 - dc.expectTaken);
  EXPECT_NEAR(ball->Speed(), 100, 1e-3f);  // minions take no speed
  // Pushed toward its own goal, back at rest a moment later.
  EXPECT_NEAR(minion->Position().x, 20.9f, 1e-4f);
  Step(15);
  EXPECT_NEAR(minion->Position().x, 20.4f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Owners, BallOnMinion,
                         ::testing::Values(DamageCase{"Neutral", Team::NEUTRAL, true, false, 0, 0},
                                           DamageCase{"OwnMinion", Team::YELLOW, true, false, 0, 0},
                                           DamageCase{"RoundNotActive", Team::PURPLE, false, false, 0, 0},
                                           DamageCase{"Enemy", Team::PURPLE, true, false, 0, 1},
                                           DamageCase{"PowerBall", Team::PURPLE, true, true, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaTest, InTheBonusStageAnyOwnedHitKills) {
  game_->isActive = true;
  game_->mode = Gameplay::MINIGAME;
  Minion* minion = MakeMinion(Yellow(), {20.4f, -1.9f});
  MakeMinion(Yellow(), {20.4f, 5});  // another one still standing: the wave goes on
  Ball* ball = MakeBall({10, -1.9f}, {100, 0}, Team::PURPLE);
  StepUntilTurned(ball);
  EXPECT_EQ(minion->hp, 0);
  EXPECT_EQ(game_->minigameCurMini, 1);
  EXPECT_EQ(game_->minigameCurWave, 0);
}

TEST_F(ArenaTest, AFallenMinionLetsTheBallThrough) {
  game_->isActive = true;
  Minion* minion = MakeMinion(Yellow(), {15, -1.9f});
  minion->SetHP(0);
  Ball* ball = MakeBall({10, -1.9f}, {100, 0}, Team::PURPLE);
  Step(8);
  EXPECT_GT(ball->Position().x, 16);
  Step(10);  // hidden after 0.18 s
  EXPECT_FALSE(minion->gameObject().activeSelf());
}

TEST_F(ArenaTest, ADeadCornerGoalIsPassedThrough) {
  game_->isActive = true;
  Goal* goal = MakeGoal(Gameplay::CORNER, Yellow(), {22, -10.1f}, 2);
  Ball* ball = MakeBall({12, -10.1f}, {100, 0}, Team::PURPLE, 0);
  StepUntilTurned(ball);
  ball->SetVelocity({100, 0});
  ball->transform().SetPosition({12, -10.1f});
  StepUntilTurned(ball);
  EXPECT_EQ(goal->hp, 0);
  EXPECT_FALSE(goal->coll->enabled);
  EXPECT_EQ(game_->lastGoalDestroyed[1].get(), goal);
  int teamHp = Yellow()->hp;
  ball->SetVelocity({100, 0});
  ball->transform().SetPosition({12, -10.1f});
  Step(5);
  EXPECT_GT(ball->Position().x, 21);  // straight through the dead goal
  EXPECT_NEAR(ball->Velocity().x, 100, 1e-3f);
  EXPECT_EQ(Yellow()->hp, teamHp);
}


// Two balls that reach one target in the same step are reported one after the
// other; the first one's hit may already have switched the target off.
class TwoBallsAtOnce : public ArenaTest {
 protected:
  // Purple balls side by side, `gap` apart, flying right along y = `y`.
  void Fire(float y, float gap) {
    game_->isActive = true;
    MakeBall({14, y + gap / 2}, {25, 0}, Team::PURPLE);
    MakeBall({14, y - gap / 2}, {25, 0}, Team::PURPLE);
  }
};

TEST_F(TwoBallsAtOnce, KillAMinionOnce) {
  game_->mode = Gameplay::CIRCLE;
  Character* attacker = MakeFighter(Purple(), Character::ORLAN, {-15, 0});
  Character* defender = MakeFighter(Yellow(), Character::ORLAN, {15, 0});
  Minion* minion = MakeMinion(Yellow(), {20.4f, -1.9f});
  minion->SetChara(defender);
  minion->SetHP(1);
  Fire(-1.9f, 1.4f);
  Step(40);
  EXPECT_EQ(minion->hp, 0);
  EXPECT_EQ(defender->rage, 10);
  EXPECT_EQ(attacker->rage, 5);
}

TEST_F(TwoBallsAtOnce, CrackADyingGoalOnce) {
  Goal* goal = MakeGoal(Gameplay::CORNER, Yellow(), {22, -2.3f}, 1);
  Fire(-2.3f, 2.f);
  Step(40);
  EXPECT_EQ(goal->hp, 0);
  EXPECT_EQ(goal->cracks.size(), 1u);
  EXPECT_EQ(Yellow()->hp, 4);
}

}  // namespace
}  // namespace arena_test

namespace arena_test {
namespace {

// A slow ball drops below the oval speed as it bounces and swaps its capsule
// for the circle while still touching the goal: that is still one hit.
struct SlowHit {
  float speed;
  float angle;
};
void PrintTo(const SlowHit& c, std::ostream* os) { *os << "speed " << c.speed << " angle " << c.angle; }

class BallSlowOnGoal : public ArenaTest, public ::testing::WithParamInterface<SlowHit> {};

TEST_P(BallSlowOnGoal, AShapeChangeAtTheGoalIsNotASecondHit) {
  const SlowHit& sh = GetParam();
  game_->isActive = true;
  Goal* goal = MakeGoal(Gameplay::CLASSIC, Yellow(), {22.2f, -1.9f});
  float a = sh.angle * engine::kDeg2Rad;
  Ball* ball = MakeBall({20.3f - 3 * std::cos(a), -1.9f - 3 * std::sin(a)}, {sh.speed * std::cos(a), sh.speed * std::sin(a)},
                        Team::PURPLE);
  ASSERT_EQ(ball->shape, Ball::OVAL);
  StepUntilTurned(ball, 60);
  Step(5);
  EXPECT_EQ(ball->shape, Ball::CIRCLE);
  EXPECT_EQ(goal->hp, 4);
  EXPECT_NEAR(ball->Speed(), sh.speed * 0.9f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BallSlowOnGoal,
                         ::testing::Values(SlowHit{10.2f, 0}, SlowHit{10.5f, 0}, SlowHit{10.5f, 45}, SlowHit{11, 70}),
                         [](const auto& info) {
                           return "Speed" + std::to_string(static_cast<int>(info.param.speed * 10)) + "Angle" +
                                  std::to_string(static_cast<int>(info.param.angle));
                         });

}  // namespace
}  // namespace arena_test
