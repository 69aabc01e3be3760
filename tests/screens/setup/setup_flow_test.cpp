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

TEST(SetupFlowTest, BattleSettingsToTeamSelectToStageSelectToCharacterSelect) {
  ScriptedGame game;
  auto run = game.Run("150 key tap K\n360 key tap K\n600 key tap K\n", 760, {"--scene", "BattleSettings"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BattleSettings", "TeamSelect", "StageSelect", "CharSelect"}));
  ExpectLoadedAfter(150, run.FrameOf("TeamSelect"), 0.2f);
  ExpectLoadedAfter(360, run.FrameOf("StageSelect"), 0.2f);
  ExpectLoadedAfter(600, run.FrameOf("CharSelect"), 0.6f);
}

TEST(SetupFlowTest, BackFromTeamSelectFromStageSelectAndFromBattleSettings) {
  ScriptedGame game;
  auto run = game.Run("150 key tap K\n360 key tap L\n610 key tap K\n820 key tap K\n1070 key tap L\n1320 key tap Escape\n",
                      1460, {"--scene", "BattleSettings"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BattleSettings", "TeamSelect", "BattleSettings", "TeamSelect",
                                                    "StageSelect", "BattleSettings", "MainMenu"}));
  ExpectLoadedAfter(360, run.FrameOf("BattleSettings", 1), 0.2f);
  ExpectLoadedAfter(1070, run.FrameOf("BattleSettings", 2), 0.2f);
  ExpectLoadedAfter(1320, run.FrameOf("MainMenu"), 0.2f);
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

// Battle settings sat keyboard set 1 on purple and team select kept it there
// (nobody else joined); a pad plugged in on stage
// select rebuilds the controllers and takes that seat away, so character
// select sends everyone to team select, where the pad and the keys take sides.
TEST(SetupFlowTest, APadPluggedOnStageSelectSendsTheTeamsBackToTeamSelect) {
  ScriptedGame game;
  std::vector<std::string> teams;  // each start of stage select: the ids and numbers on purple, then yellow
  std::string last;
  auto look = [&](engine::Runtime& rt) {
    auto* gd = tumbleberry::GameData::instance;
    const std::string& scene = rt.scenes().activeName();
    if (scene == last) return;
    last = scene;
    if (!gd || scene != "StageSelect") return;
    std::string seats;
    for (auto& team : gd->players) {
      for (auto& c : team) seats += c ? std::to_string(c->id) + "P" + std::to_string(c->playerNumber) + " " : "gone ";
      seats += "| ";
    }
    teams.push_back(seats);
  };
  auto run = game.Run("150 key tap K\n360 key tap K\n630 pad 1 plug\n750 key tap K\n"
                      "1110 pad 1 axis 0 -1\n+1 pad 1 axis 0 0\n1110 key tap D\n1170 key tap K\n",
                      1310, {"--scene", "BattleSettings"}, look);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BattleSettings", "TeamSelect", "StageSelect", "CharSelect",
                                                    "TeamSelect", "StageSelect"}));
  ExpectLoadedAfter(run.FrameOf("CharSelect"), run.FrameOf("TeamSelect", 1), 0.25f);
  EXPECT_EQ(teams, (std::vector<std::string>{"0P1 | -1P0 | ", "2P1 | 0P2 | "}));
}

}  // namespace
}  // namespace setup_flow_test
