// Whole arcade runs of the game, headless: the ladder climbed with the
// test-only cheat key (F9 wins the round at once; the game-data flag is on
// in a copy of the shipped data for these runs only), the ending, the
// saved win and what it opens, a continue and a game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "input/Controller.h"
#include "match/Gameplay.h"
#include "persist/SaveData.h"
#include "presentation/hud/GameCanvas.h"
#include "screens/arcade/ArcadeStart.h"
#include "screens/arcade/Story.h"
#include "screens/setup/StageSelect.h"
#include "tests/support/ScriptedGame.h"

namespace arcade_test {
namespace {

using testing_support::ScriptedGame;
using tumbleberry::GameData;

// The shipped game data with the cheat flag on, while it lives.
class CheatData {
 public:
  CheatData() : previous_(GameData::loader) {
    GameData::loader = [](const std::string& path, tumbleberry::GameDataJson& out, std::string& error) {
      if (!tumbleberry::LoadGameDataFile(path, out, error)) return false;
      out.build.cheatMode = true;
      return true;
    };
  }
  ~CheatData() {
    GameData::loader = previous_;
    tumbleberry::Constant::CHEATMODE = false;
  }

 private:
  decltype(GameData::loader) previous_;
};

// One fight as it reached the match.
struct Fight {
  int stage, mode, versus;
  std::vector<int> opponents;
  bool operator==(const Fight&) const = default;
};

// Plays the run as a player would with the cheat: F9 in every round, a key
// through each win quote and through the ending. `lose(stage)` says which
// fights the player loses instead (every round of them), and `onContinue`
// what the player does on the continue screen (true: confirm).
class Climber {
 public:
  std::function<bool(int stage)> lose = [](int) { return false; };
  bool continueConfirms = true;
  std::vector<Fight> fights;
  std::vector<bool> savedWins;
  std::vector<int> enemies;
  int enemyId2 = -1;

  void operator()(engine::Runtime& rt) {
    auto* input = rt.GetSystem<engine::Input>();
    GameData* gd = GameData::instance;
    if (!input || !gd) return;
    ++frame_;
    if (held_ != engine::Key::Unknown) {
      input->SetKey(held_, false);
      held_ = engine::Key::Unknown;
      return;
    }
    const std::string& scene = rt.scenes().activeName();
    if (scene != scene_) {
      scene_ = scene;
      sceneFrame_ = frame_;
      if (scene == "Gameplay" && gd->curRound == 1) {
        std::vector<int> ids;
        for (auto& c : gd->players[1]) ids.push_back(c ? c->charId : -1);
        fights.push_back({gd->arcadeCurStage, gd->gameMode, gd->versusType, ids});
        enemies = gd->arcadeEnemies;
        enemyId2 = gd->arcadeEnemyId2;
      }
    }
    if (tumbleberry::SaveData* save = tumbleberry::SaveData::instance) savedWins = save->data.charWin;
    if (scene == "Gameplay") {
      auto* g = tumbleberry::Gameplay::instance;
      if (g && g->isActive && !g->isGameOver) {
        if (lose(gd->arcadeCurStage)) {
          g->SetHp(&g->teams[0], 0);
        } else {
          Press(*input, engine::Key::F9);
        }
        return;
      }
      auto* canvas = rt.FindObjectOfType<tumbleberry::GameCanvas>();
      if (canvas && canvas->isTellingStory && frame_ % 12 == 0) Press(*input, engine::Key::K);
    } else if (scene == "Story" && frame_ % 12 == 0) {
      Press(*input, engine::Key::K);
    } else if (scene == "Continue" && continueConfirms && frame_ - sceneFrame_ == 240) {
      Press(*input, engine::Key::K);
    }
  }

 private:
  void Press(engine::Input& input, engine::Key key) {
    input.SetKey(key, true);
    held_ = key;
  }
  long frame_ = 0;
  long sceneFrame_ = 0;
  std::string scene_;
  engine::Key held_ = engine::Key::Unknown;
};

std::vector<std::string> Squeeze(std::vector<std::string> scenes) {
  scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
  return scenes;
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

// A lost fight leads to the continue screen; confirming there fights the
// same stage against the same opponent, and the run goes on from there.
TEST(ArcadeRunTest, AContinueRetriesTheSameStageAgainstTheSameOpponents) {
  CheatData cheat;
  ScriptedGame game;
  Climber climb;
  bool lostOnce = false;
  climb.lose = [&lostOnce](int stage) {
    if (stage != 1 || lostOnce) return false;
    auto* g = tumbleberry::Gameplay::instance;
    if (g && GameData::instance->curRound == 2) lostOnce = true;
    return true;
  };
  auto run = game.Run("", 60 * 75, {"--arcade", "3", "--trace-scenes"}, std::ref(climb));
  ASSERT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> scenes = Squeeze(run.Scenes());
  ASSERT_GE(scenes.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 7),
            (std::vector<std::string>{"ArcadeEnemy", "Gameplay", "ArcadeEnemy", "Gameplay", "Continue", "ArcadeEnemy",
                                      "Gameplay"}));
  ASSERT_GE(climb.fights.size(), 3u);
  EXPECT_EQ(climb.fights[1], climb.fights[2]);
  EXPECT_EQ(climb.fights[2].stage, 1);
}

// Letting the countdown run out is game over: the main menu, and the run is
// left behind (the menu's ARCADE starts a new one).
TEST(ArcadeRunTest, AGameOverReturnsToTheMainMenu) {
  CheatData cheat;
  ScriptedGame game;
  Climber climb;
  climb.lose = [](int) { return true; };
  climb.continueConfirms = false;
  bool arcadeAfter = true;
  auto look = [&](engine::Runtime& rt) {
    climb(rt);
    if (rt.scenes().activeName() == "MainMenu" && GameData::instance) arcadeAfter = GameData::instance->isArcade;
  };
  auto run = game.Run("", 60 * 47, {"--arcade", "felise", "--trace-scenes"}, look);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(Squeeze(run.Scenes()), (std::vector<std::string>{"ArcadeEnemy", "Gameplay", "Continue", "MainMenu"}));
  EXPECT_FALSE(arcadeAfter);
  for (bool w : climb.savedWins) EXPECT_FALSE(w);
}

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

}  // namespace
}  // namespace arcade_test
