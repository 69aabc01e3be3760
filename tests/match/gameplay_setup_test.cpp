// Building a round: goals and minions per arena, fighter places, hit points,
// the NEPTUNE variant, the arcade rage carried over, the round's music.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/GameplayBGM.h"
#include "match/Bot.h"
#include "persist/TextData.h"
#include "match/Asteroid.h"
#include "match/Ball.h"
#include "match/Goal.h"
#include "match/Minion.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/IconWin.h"
#include "tests/match/GameplayFixture.h"

namespace gameplay_test {
namespace {

// Absolute tolerance for positions, since the expected values are sums and products of floats.
constexpr float kEps = 1e-3f;

// A macro rather than a function, so that a failure is reported at the line of the calling test.
// The position is copied first, so the expression passed in is evaluated once, and the do-while
// makes the whole a single statement.
#define EXPECT_AT(actual, x_, y_)       \
  do {                                  \
    Vec2 a_ = (actual);                 \
    EXPECT_NEAR(a_.x, (x_), kEps);      \
    EXPECT_NEAR(a_.y, (y_), kEps);      \
  } while (0)

// Holds only the purple side's positions. The test derives the yellow ones by negating x, so a new
// arena that is not symmetric about x = 0 would not fit this table.
struct LayoutCase {
  int mode;
  Vec2 purpleGoal;
  // Minion number and where the purple one of that number stands.
  std::vector<std::pair<int, Vec2>> purpleMinions;
};
// GoogleTest finds this by overload and uses it to print the parameter, which it would otherwise
// show as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "mode " << c.mode; }

class LayoutTest : public GameplayTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, GoalsAndMinionsStandWhereTheArenaPutsThem) {
  const LayoutCase& c = GetParam();
  Bots({0}, {1});
  Gameplay& g = Load(c.mode);
  ASSERT_EQ(g.mode, c.mode);
  EXPECT_AT(g.teams[0].goal->Position(), c.purpleGoal.x, c.purpleGoal.y);
  // The yellow side is the mirror image.
  EXPECT_AT(g.teams[1].goal->Position(), -c.purpleGoal.x, c.purpleGoal.y);
  // Both sizes are asserted before the loop indexes the lists with minion numbers up to 9.
  ASSERT_EQ(g.minions[0].size(), 10u);
  ASSERT_EQ(g.minions[1].size(), 10u);
  for (auto& [n, at] : c.purpleMinions) {
    SCOPED_TRACE("minion " + std::to_string(n));
    EXPECT_AT(g.minions[0][n]->Position(), at.x, at.y);
    EXPECT_AT(g.minions[1][n]->Position(), -at.x, at.y);
  }
}

// Each case checks a few telling minions, mostly the ends and corners of the formation. In
// CLASSIC, minions 0 and 9 are 20.7 apart, which is nine gaps of 2.3. In CIRCLE, minion 4 is 80
// degrees clockwise from the top, so the cosine and sine of 10 degrees put it near (-17.09,
// -0.89). BUMPER goes round three sides of a box, also in steps of 2.3.
INSTANTIATE_TEST_SUITE_P(
    Arenas, LayoutTest,
    ::testing::Values(
        LayoutCase{Gameplay::CLASSIC, {-22.2f, -1.9f}, {{0, {-20.4f, 8.55f}}, {9, {-20.4f, -12.15f}}}},
        // Half circle of radius 5.8 about (-22.8, -1.9), from its top clockwise in 20 degree steps.
        LayoutCase{Gameplay::CIRCLE,
                   {-22, -2.3f},
                   {{0, {-22.8f, 3.9f}}, {4, {-22.8f + 5.8f * 0.98480775f, -1.9f + 5.8f * 0.17364818f}},
                    {9, {-22.8f, -7.7f}}}},
        LayoutCase{Gameplay::BUMPER,
                   {-22.2f, -1.9f},
                   {{0, {-22.9f, 3.95f}}, {2, {-18.3f, 3.95f}}, {3, {-18.3f, 1.65f}}, {6, {-18.3f, -5.25f}},
                    {7, {-18.3f, -7.55f}}, {9, {-22.9f, -7.55f}}}},
        // Two arcs of radius 4.6: 60-180 degrees about the upper goal, 0-120 about the lower one.
        LayoutCase{Gameplay::CORNER,
                   {-22, 6.4999995f},
                   {{0, {-22.8f + 4.6f * 0.8660254f, 6.5f + 2.3f}}, {4, {-22.8f, 6.5f - 4.6f}},
                    {5, {-22.8f, -10.1f + 4.6f}}, {9, {-22.8f + 4.6f * 0.8660254f, -10.1f - 2.3f}}}},
        LayoutCase{Gameplay::RING,
                   {-19.6f, -1.9f},
                   {{0, {-19.9f, 1.7f}}, {5, {-19.9f, -5.1f}}}}));

TEST_F(GameplayTest, BumperArenaHasTwoBumpersOnTheCentreLine) {
  Bots({0}, {1});
  Gameplay& g = Load(Gameplay::BUMPER);
  ASSERT_TRUE(g.bumpers[0] && g.bumpers[1]);
  // The two bumpers lie 6 below and 6 above y = -1.9, the height of the goals in this arena.
  EXPECT_AT(g.bumpers[0]->transform().position().xy(), 0, -7.9f);
  EXPECT_AT(g.bumpers[1]->transform().position().xy(), 0, 4.1f);
}

TEST_F(GameplayTest, CornerGoalsShareTheTeamsFiveHitPoints) {
  Bots({0}, {1});
  Gameplay& g = Load(Gameplay::CORNER);
  for (Team& t : g.teams) {
    EXPECT_EQ(t.hp, 5);
    ASSERT_TRUE(t.goal && t.goal2);
    // The team's 5 hit points are split 3 and 2 between its goals, so changing one of these
    // numbers means changing the others.
    EXPECT_EQ(t.goal->hp, 3);
    EXPECT_EQ(t.goal2->hp, 2);
    // The side comes from the sign of the team id: an id of 1 gives x = -22 and an id of -1 gives
    // x = 22.
    EXPECT_AT(t.goal2->Position(), -22.f * static_cast<float>(t.id), -10.1f);
  }
}

TEST_F(GameplayTest, TwoAgainstOnePlacesTheFighters) {
  Bots({0, 1}, {2});
  // The roster alone does not set the match type, so it is stored here, before Load builds the
  // round.
  gd_->versusType = GameData::TWOVONE;
  Gameplay& g = Load(Gameplay::CLASSIC);
  ASSERT_EQ(g.teams[0].chars.size(), 2u);
  ASSERT_EQ(g.teams[1].chars.size(), 1u);
  Character* p1 = g.teams[0].chars[0].get();
  Character* p2 = g.teams[0].chars[1].get();
  Character* y1 = g.teams[1].chars[0].get();
  // Places the fighter by its outer edge, not its centre: a width of 2 gives x = -14, with the
  // left edge at -15. The yellow fighter's right edge is at 15 in the same way. The purple pair
  // stand 5 above and 5 below the lone fighter's height of -1.9.
  EXPECT_AT(p1->Position(), p1->collWidth * 0.5f - 15, 3.1f);
  EXPECT_AT(p2->Position(), p2->collWidth * 0.5f - 15, -6.9f);
  EXPECT_AT(y1->Position(), 15 - y1->collWidth * 0.5f, -1.9f);
  // Purple 1st, yellow 1st, purple 2nd.
  ASSERT_EQ(g.chars.size(), 3u);
  EXPECT_EQ(g.chars[0].get(), p1);
  EXPECT_EQ(g.chars[1].get(), y1);
  EXPECT_EQ(g.chars[2].get(), p2);
  // Each fighter's minions: odd ones belong to a second fighter when there is one.
  EXPECT_EQ(g.minions[0][0]->chara.get(), p1);
  EXPECT_EQ(g.minions[0][1]->chara.get(), p2);
  EXPECT_EQ(g.minions[1][1]->chara.get(), y1);
  // With three fighters these totals come to one pointer, two ultra backgrounds and four ultra
  // lines for each.
  EXPECT_EQ(g.pointers.size(), 3u);
  EXPECT_EQ(g.bgUltras.size(), 6u);
  EXPECT_EQ(g.ultraLines.size(), 12u);
  EXPECT_EQ(g.totalHuman, 0);
}

TEST_F(GameplayTest, EachComputerPlayerPlaysAtItsControllersLevel) {
  Bots({0, 1}, {2});
  gd_->versusType = GameData::TWOVONE;
  // The levels go on the controllers before Load, and all three differ, so a bot that took its
  // level from the wrong controller would be caught.
  gd_->players[0][0]->botLevel = 2;
  gd_->players[0][1]->botLevel = 4;
  gd_->players[1][0]->botLevel = 1;
  Gameplay& g = Load(Gameplay::CLASSIC);
  struct Want {
    Character* fighter;
    int level;
    float reflex, ultraChance;
  };
  // The expected numbers follow a straight line: reflex is 30 + 14 * level and ultraChance is 4 *
  // level, so level 2 gives 58 and 8.
  for (Want w : {Want{g.teams[0].chars[0].get(), 2, 58, 8}, Want{g.teams[0].chars[1].get(), 4, 86, 16},
                 Want{g.teams[1].chars[0].get(), 1, 44, 4}}) {
    SCOPED_TRACE("level " + std::to_string(w.level));
    // Guards the dereference below: a fighter without a controller, or a controller without a bot,
    // ends the test here.
    ASSERT_TRUE(w.fighter->player && w.fighter->player->bot);
    const Bot& bot = *w.fighter->player->bot;
    EXPECT_EQ(bot.level, w.level);
    EXPECT_EQ(bot.reflex, w.reflex);
    EXPECT_EQ(bot.ultraChance, w.ultraChance);
  }
}

TEST_F(GameplayTest, NeptunePlaysItsOwnVariantEveryRound) {
  Bots({0}, {1});
  std::set<int> seen;
  for (int round = 0; round < 8; ++round) {
    // Asks for CHAOS, but the round must settle on one variant from CLASSIC to RING. The stored
    // gameMode has to stay CHAOS, or the next round would have nothing left to draw from.
    Gameplay& g = Load(Gameplay::CHAOS, Background::NEPTUNE);
    EXPECT_GE(g.mode, Gameplay::CLASSIC);
    EXPECT_LE(g.mode, Gameplay::RING);
    EXPECT_EQ(gd_->gameMode, Gameplay::CHAOS);
    EXPECT_EQ(g.asteroids.size(), 6u);
    // Rocks start inside the walls, never in the band above the top wall.
    for (auto& a : g.asteroids) {
      Vec2 p = a->transform().position().xy();
      // The allowed box is centred on (0, -1.9) and reaches 19.1 sideways and 11.7 up and down.
      // The position is printed on failure because the draw is random.
      EXPECT_TRUE(p.x >= -19.1f && p.x <= 19.1f && p.y >= -13.6f && p.y <= 9.8f) << p.x << "," << p.y;
    }
    seen.insert(g.mode);
  }
  // Eight rounds must show at least two different variants. This fails if the variant is drawn
  // once and then kept.
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(GameplayTest, ArcadeRageFromTheBonusStageIsSpentOnTheNextFight) {
  Bots({3}, {4});
  gd_->isArcade = true;
  gd_->arcadeRage = 30;
  Gameplay& g = Load(Gameplay::CLASSIC);
  EXPECT_EQ(g.teams[0].chars[0]->rage, 30);
  EXPECT_EQ(g.teams[1].chars[0]->rage, 0);
  // Loading a round moves the stored rage to the purple fighter and clears the store, so the
  // second Load below starts that fighter at 0.
  EXPECT_EQ(gd_->arcadeRage, 0);
  EXPECT_EQ(Load(Gameplay::CLASSIC).teams[0].chars[0]->rage, 0);
}

TEST_F(GameplayTest, StartOfARoundShowsTimerAndTheScoreCarriedOver) {
  Bots({0}, {1});
  // One win each going into round 3, so both sides should show one lit icon and one that is off.
  Gameplay::scores = {1, 1};
  gd_->curRound = 3;
  Gameplay& g = Load(Gameplay::CLASSIC);
  EXPECT_EQ(g.canvas->timerText(), "99");
  EXPECT_EQ(g.maxRound, 3);
  for (int side = 0; side < 2; ++side) {
    // Two icons a side match a best of three, where two wins decide the match. The size is
    // asserted before the icons are indexed.
    ASSERT_EQ(g.canvas->iconWins[side].size(), 2u);
    // The lit icon's sprite depends on the side: 1 for side 0 and 2 for side 1.
    EXPECT_EQ(g.canvas->iconWins[side][0]->sprite, side + 1);
    EXPECT_EQ(g.canvas->iconWins[side][1]->sprite, IconWin::OFF);
    EXPECT_NEAR(g.canvas->iconWins[side][1]->transform().localPosition.x, 174, kEps);
  }
  EXPECT_TRUE(g.ball->isHidden());
}

TEST_F(GameplayTest, MusicGoesRoundTheFightersInTheirPlayersStyles) {
  Bots({0, 1}, {2, 3});
  gd_->versusType = GameData::TWOVTWO;
  // Gives one yellow player a style of its own: the second entry in the list of styles if there is
  // one, otherwise the literal name. The other players keep theirs.
  gd_->players[1][0]->selectedBGMType = TextData::instance->data.selectBGM.size() > 1
                                            ? TextData::instance->data.selectBGM[1]
                                            : std::string("CHIPTUNE");
  // Only the second track is a chiptune, and only the first yellow player's style was changed, so
  // round 2 must belong to that fighter. Rounds 1 and 3 go to the purple side.
  const std::vector<std::string> expected = {
      "sounds/bgm character/final bgm/VNTR - Orlan BIASA",
      "sounds/bgm character/bgm chiptune/VNTR - Vordak BIASA CHIP",
      "sounds/bgm character/final bgm/VNTR - Pelka BIASA",
  };
  for (int round = 1; round <= 3; ++round) {
    // The round number is set before Load because it selects the track. Rounds count from 1, hence
    // the index of round - 1 below.
    gd_->curRound = round;
    Load(Gameplay::CLASSIC);
    EXPECT_EQ(GameplayBGM::instance->Normal, expected[round - 1]) << "round " << round;
  }
}

}  // namespace
}  // namespace gameplay_test
