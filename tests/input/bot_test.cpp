#include "match/Bot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "match/ArenaTemplates.h"
#include "match/Goal.h"
#include "tests/match/FighterFixture.h"

namespace {

using namespace tumbleberry;
using fighter_test::FighterTest;
using engine::Vec2;

class BotTest : public FighterTest {
 protected:
  Character* Lone(int charId = 0, Vec2 pos = {-15, -1.9f}) {
    Character* c = MakeFighter(charId, Purple(), pos);
    MakeFighter(1, Yellow(), {15, -1.9f});
    return c;
  }

  // FELISE for purple with her classic goal, standing where her bot keeps goal.
  Character* FeliseKeepingGoal(Vec2& spot) {
    Purple()->goal = GoalTemplate(Gameplay::CLASSIC).Instantiate(Vec2{-22.2f, -1.9f})->GetComponent<Goal>();
    Character* c = Lone(9);
    spot = Bot(game_, c, 5).KeeperSpot();
    c->transform().localPosition = {spot.x, spot.y, 0};
    return c;
  }
};

TEST_F(BotTest, SkillFollowsTheLevel) {
  Character* c = Lone();
  MakeBall({0, 0});
  struct Row {
    int level;
    float reflex, navigate, ultra;
  };
  for (Row r : {Row{1, 44, 20, 4}, Row{3, 72, 60, 12}, Row{5, 100, 100, 20}}) {
    Bot bot(game_, c, r.level);
    EXPECT_EQ(bot.reflex, r.reflex);
    EXPECT_EQ(bot.navigateChance, r.navigate);
    EXPECT_EQ(bot.ultraChance, r.ultra);
    EXPECT_EQ(bot.defense, 0);
  }
}

// At level 5 every reflex test passes, so only the lower levels show that the
// chances gate the smash press and the ultra at all.
TEST_F(BotTest, ReflexGatesTheSmashPressAndBothChancesGateTheUltra) {
  Character* c = Lone();
  MakeBall({0, 0});
  c->SetRage(50);
  struct Row {
    int level;
    double press, ultra;  // reflex / 100, and reflex x ultraChance / 10000
  };
  constexpr int kTries = 4000;
  for (Row r : {Row{1, 0.44, 0.0176}, Row{3, 0.72, 0.0864}, Row{5, 1.0, 0.2}}) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    engine::Random::SetSeed(7);
    Bot bot(game_, c, r.level);
    int presses = 0, ultras = 0;
    for (int i = 0; i < kTries; ++i) {
      bot.isSmashHeld = false;
      bot.smashCounter = 0;
      presses += bot.PressSmash() == TreeNode::SUCCESS;
      ultras += bot.Ultra() == TreeNode::SUCCESS;
    }
    EXPECT_NEAR(presses / double(kTries), r.press, 0.03);
    EXPECT_NEAR(ultras / double(kTries), r.ultra, 0.25 * r.ultra);
  }
}

TEST_F(BotTest, TheSecondMemberOfATeamOfTwoPlaysARole) {
  MakeBall({0, 0});
  Character* first = MakeFighter(0, Purple(), {-15, 3.1f});
  Bot firstBot(game_, first, 3);
  Character* second = MakeFighter(3, Purple(), {-15, -6.9f});
  Bot secondBot(game_, second, 3);
  auto secondDirection = [](const Bot& b) { return b.root->children[1]->children[0]->children[1]->leafType; };
  EXPECT_EQ(secondDirection(firstBot), TreeNode::SET_DIR);
  EXPECT_EQ(secondDirection(secondBot), TreeNode::SET_DIR2);
}

TEST_F(BotTest, PressesThenReleasesTheSmashWhenTheBallIsInRange) {
  Character* c = Lone();
  MakeBall({-13, -1.9f});
  Bot bot(game_, c, 5);
  bot.inputH = 1;
  c->isBallInRange = true;
  bot.Update();
  EXPECT_TRUE(bot.smashDown);
  EXPECT_TRUE(bot.isSmashHeld);
  EXPECT_EQ(bot.inputH, 0);
  bot.Update();
  EXPECT_FALSE(bot.smashDown);
  EXPECT_TRUE(bot.smashUp);
  EXPECT_FALSE(bot.isSmashHeld);
}

TEST_F(BotTest, SteersTowardABallAheadAndKeepsTheDirectionBetweenDecisions) {
  Character* c = Lone(0, {-15, -1.9f});
  MakeBall({10, 8});  // far ahead and high: every chance is above 100
  Bot bot(game_, c, 5);
  bot.Update();
  EXPECT_EQ(bot.inputH, 1);
  EXPECT_EQ(bot.inputV, 1);
  EXPECT_GT(bot.setDirCounter, 0);
  bot.Update();  // the next decision waits 0.1 s; the direction stays
  EXPECT_EQ(bot.inputH, 1);
  EXPECT_EQ(bot.inputV, 1);
}

TEST_F(BotTest, TheSameSeedGivesTheSameDecisions) {
  Character* c = Lone(2, {-5, 0});
  MakeBall({3, -4});
  auto run = [&] {
    engine::Random::SetSeed(42);
    Bot bot(game_, c, 2);
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
      Step();
      bot.Update();
      seen.push_back(bot.inputH * 100 + bot.inputV * 10 + bot.dash);
    }
    return seen;
  };
  EXPECT_EQ(run(), run());
}

// FELISE's hole pulls her own shots as well as the enemy's, so her bot keeps
// goal with it: it walks back in front of its own goal while the ball is far
// off in the other half, opens the hole there, and plays forward of it.
TEST_F(BotTest, FeliseOpensHerBlackHoleInFrontOfHerOwnGoal) {
  Vec2 spot;
  Character* c = FeliseKeepingGoal(spot);
  const float radius = Record(9).ultraParams[1];
  Ball* ball = MakeBall({0, 0});
  struct Case {
    const char* why;
    Vec2 felise, ball, velocity;
    bool opens;
    int walksH;  // the direction she picks, 0 where she plays the ball as usual
  };
  const Vec2 farOff{spot.x + radius + 8, 0};
  for (Case k : {Case{"at the spot, the ball far off", spot, farOff, {-20, 0}, true, 0},
                 Case{"at the spot, the ball far off and leaving", spot, farOff, {20, 0}, true, 0},
                 Case{"at the spot, the ball close ahead", spot, {spot.x + radius, 0}, {5, 0}, false, 0},
                 Case{"up the field, the ball far off", {-2, -1.9f}, {15, 0}, {20, 0}, false, -1},
                 Case{"up the field, the ball in her own half", {-8, -1.9f}, {-2, 0}, {20, 0}, false, 0}}) {
    SCOPED_TRACE(k.why);
    c->transform().localPosition = {k.felise.x, k.felise.y, 0};
    ball->transform().localPosition = {k.ball.x, k.ball.y, 0};
    ball->SetVelocity(k.velocity);
    c->rage = Character::MAXRAGE;
    Bot bot(game_, c, 5);
    int opens = 0;
    for (int i = 0; i < 200; ++i) {
      bot.Update();
      bot.ultra = false;
      opens += bot.Ultra() == TreeNode::SUCCESS;
    }
    EXPECT_EQ(opens > 0, k.opens);
    if (k.walksH != 0) {
      bot.setDirCounter = 0;
      bot.SetDir();
      EXPECT_EQ(bot.inputH, k.walksH);
    }
  }
}

// With her hole open she leaves a ball it holds alone (a swing would only be
// caught again) and stays forward of it; when it closes she asks for the next.
TEST_F(BotTest, FeliseLeavesTheBallHerHoleHoldsAndStaysForwardOfIt) {
  Vec2 spot;
  Character* c = FeliseKeepingGoal(spot);
  const float radius = Record(9).ultraParams[1];
  Ball* ball = MakeBall({spot.x + radius + 8, 0});
  StartUltra(c);
  ASSERT_TRUE(c->isUltra);
  ASSERT_FALSE(c->blackholeReady);
  struct Case {
    const char* why;
    Vec2 felise, ball;
    bool atHand, swings;
    int steerH;
  };
  for (Case k : {Case{"the ball held in the hole, at hand", {spot.x - 2, spot.y}, spot, true, false, 1},
                 Case{"the ball at hand beyond the hole", {spot.x + radius + 3, spot.y},
                      {spot.x + radius + 5, spot.y}, true, true, 0},
                 Case{"she stands in the hole, the ball behind her and outside it", {spot.x + radius - 1, spot.y},
                      {spot.x, spot.y + radius + 1}, false, false, 1}}) {
    SCOPED_TRACE(k.why);
    c->transform().localPosition = {k.felise.x, k.felise.y, 0};
    ball->transform().localPosition = {k.ball.x, k.ball.y, 0};
    ball->SetVelocity({0, 0});
    c->isBallInRange = k.atHand;
    Bot bot(game_, c, 5);
    bot.Update();
    EXPECT_EQ(bot.IsBallInRange() == TreeNode::SUCCESS, k.swings);
    if (k.steerH != 0) {
      bot.SetDir();
      EXPECT_EQ(bot.inputH, k.steerH);
    }
  }
  c->isBallInRange = false;
  Bot bot(game_, c, 5);
  c->transform().localPosition = {spot.x, spot.y, 0};
  ball->transform().localPosition = {spot.x + radius + 8, 0, 0};
  bot.Update();
  EXPECT_NE(bot.Ultra(), TreeNode::SUCCESS) << "the hole is still open";
  c->SetBlackholeReady();
  bot.Update();
  EXPECT_EQ(bot.Ultra(), TreeNode::SUCCESS) << "the next hole, at once";
}

// During TAVIK's ultra the bot swings ahead of a shot that will reach him or
// his mirrored copy, as it does for every fighter without a copy; waiting
// until the ball is already in reach made the copy worth nothing.
TEST_F(BotTest, TavikSwingsAheadOfAShotAtHimOrHisCopy) {
  Character* c = Lone(4, {-10, 3.1f});
  Ball* ball = MakeBall({0, 0});
  StartUltra(c);
  ASSERT_NE(c->doppelganger.get(), nullptr);  // at (-10, -6.9)
  struct Shot {
    const char* why;
    Vec2 pos, velocity;
    bool swings;
  };
  for (Shot shot : {Shot{"at the copy", {-6, -6.9f}, {-20, 0}, true},
                    Shot{"at him", {-6, 3.1f}, {-20, 0}, true},
                    Shot{"between the two, out of reach of both", {-6, -1.9f}, {-20, 0}, false},
                    Shot{"flying off", {-6, -6.9f}, {20, 0}, false},
                    Shot{"too far to reach before the swing ends", {8, -6.9f}, {-20, 0}, false}}) {
    SCOPED_TRACE(shot.why);
    ball->transform().localPosition = {shot.pos.x, shot.pos.y, 0};
    ball->SetVelocity(shot.velocity);
    Bot bot(game_, c, 5);
    bot.Update();
    EXPECT_EQ(bot.smashDown, shot.swings);
  }
}

}  // namespace
