// Arcade runs headless through a lost fight: a continue and a game over.
#include <gtest/gtest.h>

#include "tests/screens/arcade/ArcadeClimber.h"
#include "tests/support/ScriptedGame.h"

namespace arcade_test {
namespace {

using testing_support::ScriptedGame;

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

}  // namespace
}  // namespace arcade_test
