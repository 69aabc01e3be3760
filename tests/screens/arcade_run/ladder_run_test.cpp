// The whole ladder climbed headless from the main menu to the ending, with
// the saved win and what it opens; in a program of its own, as it is the
// longest run of the suites.
#include <gtest/gtest.h>

#include <set>

#include "persist/SaveData.h"
#include "screens/arcade/ArcadeStart.h"
#include "screens/setup/CharSelect.h"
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

// What the save folder of `game` opens, as stage select and a versus
// character select started afresh find it.
struct Unlocks {
  bool neptune = false;
  bool korvan = false;
  std::vector<int> music;  // fighters whose music choice is asked for
  bool operator==(const Unlocks&) const = default;
};

Unlocks UnlocksOf(const ScriptedGame& game) {
  Unlocks u;
  auto stages = game.Run("", 30, {"--scene", "StageSelect"}, [&u](engine::Runtime& rt) {
    if (auto* s = rt.FindObjectOfType<tumbleberry::StageSelect>()) u.neptune = s->neptuneUnlocked;
  });
  EXPECT_EQ(stages.status, 0) << stages.errors;
  auto fighters = game.Run("", 30, {"--scene", "CharSelect"}, [&u](engine::Runtime& rt) {
    auto* c = rt.FindObjectOfType<tumbleberry::CharSelect>();
    if (!c) return;
    u.korvan = c->korvanUnlocked;
    u.music.clear();
    for (int id = 0; id < 10; ++id)
      if (tumbleberry::CharSelect::MusicOpen(id)) u.music.push_back(id);
  });
  EXPECT_EQ(fighters.status, 0) << fighters.errors;
  return u;
}

// Marks the arcade wins of `ids` as saved, as the ladder's ending would.
void SaveWins(const ScriptedGame& game, std::vector<int> ids) {
  auto run = game.Run("", 2, {"--scene", "MainMenu"}, [ids](engine::Runtime&) {
    auto* save = tumbleberry::SaveData::instance;
    if (!save) return;
    for (int id : ids) save->data.charWin[static_cast<size_t>(id)] = true;
    save->Save();
  });
  EXPECT_EQ(run.status, 0) << run.errors;
}

// A newcomer's run: the main menu's ARCADE, ORLAN (below the pointer's
// first place, VORDAK), the whole ladder with the cheat key, the ending and
// back to the main menu.
TEST(ArcadeRunTest, FromTheMainMenuTheWholeLadderToTheEndingRecordsTheWinAndWhatItOpens) {
  CheatData cheat;
  ScriptedGame game;
  const int fighter = 0;  // ORLAN
  const int rival = 1;    // PELKA
  EXPECT_EQ(UnlocksOf(game), (Unlocks{false, false, {}}));
  Climber climb;
  auto run = game.Run("150 key tap K\n500 key tap S\n540 key tap K\n", 60 * 240,
                      {"--scene", "MainMenu", "--trace-scenes"}, std::ref(climb));
  ASSERT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> expected = {"MainMenu", "CharSelect"};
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
    const std::vector<int> opponents[8] = {{e[0]}, {e[1]}, {}, {e[3]}, {e[4]}, {e[5], climb.enemyId2}, {rival}, {10}};
    EXPECT_EQ(f.opponents, opponents[s]);
    for (int id : f.opponents) {
      EXPECT_NE(id, fighter);
      EXPECT_TRUE(s == 6 || id != rival) << "the rival off its stage";
      EXPECT_TRUE(met.insert(id).second) << "met twice: " << id;
    }
  }
  ASSERT_EQ(climb.savedWins.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(climb.savedWins[static_cast<size_t>(i)], i == fighter) << i;

  // The next start finds the win: NEPTUNE, and ORLAN's music in versus;
  // KORVAN waits for the other nine.
  EXPECT_EQ(UnlocksOf(game), (Unlocks{true, false, {fighter}}));
  SaveWins(game, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_FALSE(UnlocksOf(game).korvan);
  SaveWins(game, {9});
  EXPECT_EQ(UnlocksOf(game), (Unlocks{true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}));
}

}  // namespace
}  // namespace arcade_test
