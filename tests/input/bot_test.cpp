#include "match/Bot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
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

// FELISE's bot starts her ultra only while the ball flies off, well away
// from her (her rage pose at the ball would cost her the swing), and asks for
// no extra hole while it runs: each one would freeze her in the rage pose.
TEST_F(BotTest, FeliseStartsHerUltraAsTheBallFliesOffAndAsksForNoExtraHole) {
  Character* c = Lone(9, {-10, 0});
  const float radius = Record(9).ultraParams[1];
  Ball* ball = MakeBall({-10 + radius + 8, 0}, {5, 0});
  c->SetRage(50);
  Bot bot(game_, c, 5);
  auto starts = [&] {
    int n = 0;
    for (int i = 0; i < 300; ++i) {
      bot.Update();
      bot.ultra = false;
      n += bot.Ultra() == TreeNode::SUCCESS;
    }
    return n;
  };
  EXPECT_GT(starts(), 0);
  struct Held {
    const char* why;
    Vec2 pos, velocity;
  };
  for (Held h : {Held{"coming back", {-10 + radius + 8, 0}, {-5, 0}}, Held{"at hand", {-7, 0}, {5, 0}}}) {
    SCOPED_TRACE(h.why);
    ball->transform().localPosition = {h.pos.x, h.pos.y, 0};
    ball->SetVelocity(h.velocity);
    EXPECT_EQ(starts(), 0);
  }
  ball->transform().localPosition = {-10 + radius + 8, 0, 0};
  ball->SetVelocity({5, 0});
  StartUltra(c);
  ASSERT_TRUE(c->isUltra);
  ball->transform().localPosition = {-10 + radius / 2, 0, 0};
  EXPECT_EQ(starts(), 0);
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
