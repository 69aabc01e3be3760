// The whole ladder climbed headless to the ending, with the saved win and
// what it opens; in a program of its own, as it is the longest run of the
// suites.
#include <gtest/gtest.h>

#include <set>

#include "screens/arcade/ArcadeStart.h"
#include "screens/setup/StageSelect.h"
#include "tests/screens/arcade/ArcadeClimber.h"
#include "tests/support/ScriptedGame.h"

namespace arcade_test {
namespace {

using testing_support::ScriptedGame;

// A fighter is named as the game names it, in any case, or by its id; the
// last opponent and anything else stop the start with one line.
TEST(ArcadeRunTest, TheFighterOfADirectStart) {
  struct Case {
    const char* arg;
    int id;
  };
  for (const Case& c : {Case{"orlan", 0}, Case{"LIRRA", 7}, Case{"Felise", 9}, Case{"4", 4}, Case{"korvan", -1},
                        Case{"10", -1}, Case{"lirr", -1}, Case{"-1", -1}, Case{"", -1}})
    EXPECT_EQ(tumbleberry::ArcadeFighterId(c.arg), c.id) << c.arg;
  ScriptedGame game;
  auto run = game.Run("", 5, {"--arcade", "korvan"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("unknown fighter \"korvan\""), std::string::npos) << run.errors;
}

// Whether stage select, started afresh on the save folder of `game`, offers NEPTUNE.
bool NeptuneOpen(const ScriptedGame& game) {
  bool open = false;
  auto look = [&open](engine::Runtime& rt) {
    if (auto* s = rt.FindObjectOfType<tumbleberry::StageSelect>()) open = s->neptuneUnlocked;
  };
  auto run = game.Run("", 30, {"--scene", "StageSelect"}, look);
  EXPECT_EQ(run.status, 0) << run.errors;
  return open;
}

TEST(ArcadeRunTest, TheWholeLadderToTheEndingRecordsTheWinAndOpensNeptune) {
  CheatData cheat;
  ScriptedGame game;
  const int fighter = 7;  // LIRRA, whose rival is MIPSY
  ASSERT_FALSE(NeptuneOpen(game));
  Climber climb;
  auto run = game.Run("", 60 * 240, {"--arcade", "lirra", "--trace-scenes"}, std::ref(climb));
  ASSERT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> expected;
  for (int stage = 0; stage < 8; ++stage) {
    expected.push_back("ArcadeEnemy");
    expected.push_back("Gameplay");
  }
  expected.push_back("Story");
  expected.push_back("MainMenu");
  const std::vector<std::string> scenes = run.Scenes();
  EXPECT_EQ(Squeeze(scenes), expected);
  // Two rounds a fight, one on the bonus stage.
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Gameplay"), 15);

  ASSERT_EQ(climb.fights.size(), 8u);
  const std::vector<int>& e = climb.enemies;
  ASSERT_EQ(e.size(), 8u);
  const int modes[8] = {0, 1, -2, 2, 3, 0, 4, 5};
  std::set<int> met;
  for (int s = 0; s < 8; ++s) {
    SCOPED_TRACE("stage " + std::to_string(s));
    const Fight& f = climb.fights[static_cast<size_t>(s)];
    EXPECT_EQ(f.stage, s);
    EXPECT_EQ(f.mode, modes[s]);
    EXPECT_EQ(f.versus, s == 5 ? GameData::ONEVTWO : GameData::ONEVONE);
    const std::vector<int> opponents[8] = {{e[0]}, {e[1]}, {}, {e[3]}, {e[4]}, {e[5], climb.enemyId2}, {3}, {10}};
    EXPECT_EQ(f.opponents, opponents[s]);
    for (int id : f.opponents) {
      EXPECT_NE(id, fighter);
      EXPECT_TRUE(s == 6 || id != 3) << "the rival off its stage";
      EXPECT_TRUE(met.insert(id).second) << "met twice: " << id;
    }
  }
  ASSERT_EQ(climb.savedWins.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(climb.savedWins[static_cast<size_t>(i)], i == fighter) << i;

  // The next start finds the win: NEPTUNE is open on stage select.
  EXPECT_TRUE(NeptuneOpen(game));
}

}  // namespace
}  // namespace arcade_test
