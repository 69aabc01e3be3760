// The ladder: who is met on which stage, how each fight is set up, and that
// a continue shows the same ladder with only the won stages uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "presentation/background/Background.h"
#include "ui/MyAvatar.h"
#include "tests/screens/arcade/ArcadeFixture.h"

namespace arcade_test {
namespace {

using tumbleberry::ArcadeEnemy;
using tumbleberry::GameData;
using tumbleberry::MyAvatar;

class ArcadeEnemyTest : public ArcadeTest {
 protected:
  // The ladder screen of a new run with `fighter`, up to its set-up.
  // The seed is set once the managers have started: they draw from the source as they do.
  ArcadeEnemy& Ladder(int fighter, uint64_t seed = 1) {
    NewRun(fighter);
    Frames(1);
    engine::Random::SetSeed(seed);
    Enter("ArcadeEnemy", 0.1f);
    return ScreenOf<ArcadeEnemy>();
  }
  // The same run back on the ladder at `stage`, as a win or a continue leaves it.
  ArcadeEnemy& Back(int stage) {
    gd().arcadeCurStage = stage;
    Enter("ArcadeEnemy", 0.1f);
    return ScreenOf<ArcadeEnemy>();
  }
  std::vector<int> Opponents() {
    std::vector<int> ids;
    for (auto& c : gd().players[1]) ids.push_back(c ? c->charId : -1);
    return ids;
  }
  std::vector<int> Levels() {
    std::vector<int> levels;
    for (auto& c : gd().players[1]) levels.push_back(c ? c->botLevel : -1);
    return levels;
  }
  bool Covered(ArcadeEnemy& screen, int i) {
    MyAvatar* p = screen.avatars[static_cast<size_t>(i)].get();
    return p && p->cover && p->cover->activeSelf();
  }
  std::string Caption(engine::ObjectRef& o) {
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "";
  }
};

// Every fighter over a few seeds: the fixed stages hold their roles and the
// six drawn opponents are six different fighters, none of them the player
// or the rival.
TEST_F(ArcadeEnemyTest, EveryLadderHoldsTheBonusStageTheRivalAndKorvanAndNoOneTwice) {
  for (int fighter = 0; fighter <= 9; ++fighter)
    for (uint64_t seed : {1u, 2u, 77u}) {
      SCOPED_TRACE("fighter " + std::to_string(fighter) + " seed " + std::to_string(seed));
      Ladder(fighter, seed);
      const std::vector<int>& e = gd().arcadeEnemies;
      ASSERT_EQ(e.size(), 8u);
      int rival = gd().charRival[static_cast<size_t>(fighter)];
      EXPECT_EQ(e[2], 12);
      EXPECT_EQ(e[6], rival);
      EXPECT_EQ(e[7], 10);
      std::set<int> drawn = {e[0], e[1], e[3], e[4], e[5], gd().arcadeEnemyId2};
      EXPECT_EQ(drawn.size(), 6u);
      for (int id : drawn) {
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 9);
        EXPECT_NE(id, fighter);
        EXPECT_NE(id, rival);
      }
      EXPECT_EQ(gd().arcadeCurStage, 0);
    }
}

TEST_F(ArcadeEnemyTest, TheSameSeedBuildsTheSameLadder) {
  Ladder(3, 42);
  std::vector<int> first = gd().arcadeEnemies;
  int second = gd().arcadeEnemyId2;
  Ladder(3, 42);
  EXPECT_EQ(gd().arcadeEnemies, first);
  EXPECT_EQ(gd().arcadeEnemyId2, second);
}

// What each stage asks of the match: rounds to win, arena, team layout and
// the computer players with their levels.
TEST_F(ArcadeEnemyTest, EachStageSetsUpItsFight) {
  Ladder(0);
  const std::vector<int> e = gd().arcadeEnemies;
  struct Case {
    int stage;
    int maxScore, mode, versus;
    std::vector<int> opponents, levels;
  };
  const Case cases[] = {
      {0, 2, 0, GameData::ONEVONE, {e[0]}, {1}},
      {1, 2, 1, GameData::ONEVONE, {e[1]}, {1}},
      {2, 1, -2, GameData::ONEVONE, {}, {}},
      {3, 2, 2, GameData::ONEVONE, {e[3]}, {1}},
      {4, 2, 3, GameData::ONEVONE, {e[4]}, {1}},
      {5, 2, 0, GameData::ONEVTWO, {e[5], gd().arcadeEnemyId2}, {1, 1}},
      {6, 2, 4, GameData::ONEVONE, {1}, {2}},  // ORLAN's rival is PELKA
      {7, 2, 5, GameData::ONEVONE, {10}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    ArcadeEnemy& screen = Back(c.stage);
    EXPECT_EQ(gd().maxScore, c.maxScore);
    EXPECT_EQ(gd().gameMode, c.mode);
    EXPECT_EQ(gd().versusType, c.versus);
    EXPECT_EQ(Opponents(), c.opponents);
    EXPECT_EQ(Levels(), c.levels);
    for (auto& bot : gd().players[1]) EXPECT_EQ(bot->teamId, -1);
    // The player stays the only purple fighter, and the ladder never changes.
    ASSERT_EQ(gd().players[0].size(), 1u);
    EXPECT_EQ(gd().players[0][0]->charId, 0);
    EXPECT_EQ(gd().arcadeEnemies, e);
    if (c.stage == 2) {
      EXPECT_EQ(Caption(screen.textMode), tumbleberry::TextData::instance->data.bonusStage);
    }
  }
}

// The opponent is fought on its home planet; KORVAN's is NEPTUNE, where the
// chaos arena of the last stage plays. The bonus stage keeps the backdrop.
TEST_F(ArcadeEnemyTest, FightsPlayOnTheOpponentsHomePlanet) {
  Ladder(0);
  auto* bg = tumbleberry::Background::instance;
  ASSERT_NE(bg, nullptr);
  ArcadeEnemy& last = Back(7);
  EXPECT_EQ(bg->id, tumbleberry::Background::NEPTUNE);
  EXPECT_EQ(Caption(last.planetName), "NEPTUNE");
  EXPECT_EQ(Caption(last.textMode), "CHAOS");
  Back(6);  // PELKA lives on EARTH
  EXPECT_EQ(bg->id, tumbleberry::Background::EARTH);
  Back(2);
  EXPECT_EQ(bg->id, tumbleberry::Background::EARTH);
}

TEST_F(ArcadeEnemyTest, OnlyTheStagesWonAreUncoveredAndTheCurrentOneWearsTheOpponentsTrim) {
  Ladder(5);
  ArcadeEnemy& screen = Back(4);
  ASSERT_EQ(screen.avatars.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    MyAvatar* p = screen.avatars[static_cast<size_t>(i)].get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Covered(screen, i), i >= 4) << i;
    EXPECT_EQ(p->state == MyAvatar::ONYELLOW, i == 4) << i;
    EXPECT_EQ(p->id, gd().arcadeEnemies[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(screen.avatars[5]->id2, gd().arcadeEnemyId2);
}

// The reveal uncovers the current portrait 3.3 s in; the match loads 3 s
// later behind the 1.2 s cover, 1.4 s later on the rival's stage.
TEST_F(ArcadeEnemyTest, TheRevealThenTheMatch) {
  Ladder(0);
  ArcadeEnemy& screen = ScreenOf<ArcadeEnemy>();
  Seconds(3.1f);
  EXPECT_TRUE(Covered(screen, 0));
  Seconds(0.2f);
  EXPECT_FALSE(Covered(screen, 0));
  EXPECT_EQ(loads_["Gameplay"], 0);
  Seconds(3.0f + 1.2f + 0.1f);
  EXPECT_EQ(loads_["Gameplay"], 1);

  Back(6);
  Seconds(3.3f + 1.4f + 1.2f - 0.2f);
  EXPECT_EQ(loads_["Gameplay"], 1);
  Seconds(0.3f);
  EXPECT_EQ(loads_["Gameplay"], 2);
}

}  // namespace
}  // namespace arcade_test
