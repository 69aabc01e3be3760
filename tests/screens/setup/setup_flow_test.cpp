// The whole game, headless and scripted: the ways in and out of the set-up
// screens and their delays, as a player meets them.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "input/Controller.h"
#include "tests/support/ScriptedGame.h"

namespace setup_flow_test {
namespace {

using testing_support::ScriptedGame;

// A close after `delay` s plus the 1.2 s cover, in frames, and a few frames of loading.
void ExpectLoadedAfter(long from, long at, float delay) {
  long cover = static_cast<long>((delay + 1.2f) * 60 + 0.5f);
  EXPECT_GE(at - from, cover);
  EXPECT_LE(at - from, cover + 4);
}

TEST(SetupFlowTest, BattleSettingsToStageSelectToCharacterSelect) {
  ScriptedGame game;
  auto run = game.Run("150 key tap K\n400 key tap K\n", 560, {"--scene", "BattleSettings"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BattleSettings", "StageSelect", "CharSelect"}));
  ExpectLoadedAfter(150, run.FrameOf("StageSelect"), 0.2f);
  ExpectLoadedAfter(400, run.FrameOf("CharSelect"), 0.6f);
}

TEST(SetupFlowTest, BackFromStageSelectAndFromBattleSettings) {
  ScriptedGame game;
  auto run = game.Run("150 key tap K\n400 key tap L\n650 key tap Escape\n", 800, {"--scene", "BattleSettings"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BattleSettings", "StageSelect", "BattleSettings", "MainMenu"}));
  ExpectLoadedAfter(400, run.FrameOf("BattleSettings", 1), 0.2f);
  ExpectLoadedAfter(650, run.FrameOf("MainMenu"), 0.2f);
}

TEST(SetupFlowTest, APadJoinsPurpleOnTeamSelectAndPlaysAsPlayerOne) {
  ScriptedGame game;
  std::vector<int> purple;  // controller ids of the purple list when stage select starts
  int number = 0;
  auto look = [&](engine::Runtime& rt) {
    auto* gd = tumbleberry::GameData::instance;
    if (!gd || !purple.empty() || rt.scenes().activeName() != "StageSelect") return;
    for (auto& c : gd->players[0]) purple.push_back(c ? c->id : -99);
    if (!gd->players[0].empty() && gd->players[0][0]) number = gd->players[0][0]->playerNumber;
  };
  auto run = game.Run("0 pad 1 plug\n150 pad 1 axis 0 -1\n+1 pad 1 axis 0 0\n200 pad 1 tap 0\n", 320,
                      {"--scene", "TeamSelect"}, look);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"TeamSelect", "StageSelect"}));
  ExpectLoadedAfter(200, run.FrameOf("StageSelect"), 0.2f);
  EXPECT_EQ(purple, (std::vector<int>{tumbleberry::Controller::JOY1}));
  EXPECT_EQ(number, 1);
}

}  // namespace
}  // namespace setup_flow_test
