// The whole game, headless and scripted, from the main menu through the
// set-up screens to a finished match and out through each end-menu choice;
// and the same selection made on the command line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "input/Controller.h"
#include "match/Gameplay.h"
#include "presentation/background/Background.h"
#include "presentation/hud/GameCanvas.h"
#include "tests/support/ScriptedGame.h"

namespace versus_path_test {
namespace {

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;
using tumbleberry::GameData;

// From the main menu: VERSUS; one round to win; keyboard set 1, already on
// purple, confirms team select; EARTH; VORDAK for the person, BRASKO at
// level 5 for the computer.
const char* kToTheMatch =
    "130 key tap S\n"
    "150 key tap K\n"
    "420 key tap W\n"
    "450 key tap A\n"
    "480 key tap S\n"
    "510 key tap K\n"
    "720 key tap K\n"
    "970 key tap K\n"
    "1270 key tap K\n"
    "1300 key tap K\n"
    "1330 key tap A\n"
    "1360 key tap K\n";

// What a match is set up with, as it starts.
std::string Setup() {
  GameData* gd = GameData::instance;
  if (!gd) return "";
  std::ostringstream out;
  out << "versus " << gd->versusType << " rounds " << gd->maxScore << " mode " << gd->gameMode << " planet "
      << (tumbleberry::Background::instance ? tumbleberry::Background::instance->id : -1);
  for (int side = 0; side < 2; ++side)
    for (auto& c : gd->players[static_cast<size_t>(side)])
      if (c)
        out << " | team " << c->teamId << " id " << c->id << " P" << c->playerNumber << " char " << c->charId
            << " level " << (c->id == tumbleberry::Controller::BOT ? c->botLevel : 0) << " music " << c->selectedBGMType;
  return out.str();
}

// The first frames of the match, of the winner's quote and of the end menu.
struct Watch {
  std::string setup;
  long story = -1;
  long endMenu = -1;
  void operator()(engine::Runtime& rt) {
    if (rt.scenes().activeName() != "Gameplay") return;
    if (setup.empty()) setup = Setup();
    auto* canvas = rt.FindObjectOfType<tumbleberry::GameCanvas>();
    if (!canvas) return;
    if (story < 0 && canvas->isTellingStory) story = rt.time().frameCount;
    if (endMenu < 0 && canvas->endMenuActive) endMenu = rt.time().frameCount;
  }
};

// The quote is typed out; a press shows it whole, a second one goes on to the menu.
std::string PastTheQuote(long story) {
  return std::to_string(story + 60) + " key tap K\n" + std::to_string(story + 120) + " key tap K\n";
}

TEST(VersusPathTest, FromTheMenusToAFinishedMatchAndOutByEachEndMenuChoice) {
  Watch first;
  ScriptedGame game;
  ScriptedRun run = game.Run(kToTheMatch, 4700, {"--scene", "MainMenu"}, std::ref(first));
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "BattleSettings", "TeamSelect", "StageSelect",
                                                    "CharSelect", "Gameplay"}));
  ASSERT_GT(first.story, 0) << "the match ends within the run";
  EXPECT_EQ(first.setup, "versus 0 rounds 1 mode 0 planet 0 | team 1 id 0 P1 char 2 level 0 music ORIGINAL"
                         " | team -1 id -1 P0 char 8 level 5 music ORIGINAL");

  // The end menu lights REMATCH first; each choice is one more step down.
  struct Case {
    int downs;
    const char* scene;
  };
  for (Case c : {Case{0, "Gameplay"}, {1, "StageSelect"}, {2, "MainMenu"}}) {
    std::string script = std::string(kToTheMatch) + PastTheQuote(first.story);
    long at = first.story + 240;
    for (int i = 0; i < c.downs; ++i, at += 20) script += std::to_string(at) + " key tap S\n";
    script += std::to_string(at) + " key tap K\n";
    Watch again;
    ScriptedGame fresh;
    ScriptedRun out = fresh.Run(script, at + 200, {"--scene", "MainMenu"}, std::ref(again));
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(again.story, first.story) << "the same inputs give the same match";
    EXPECT_GT(again.endMenu, first.story);
    EXPECT_LT(again.endMenu, at);
    std::vector<std::string> scenes = out.Scenes();
    ASSERT_EQ(scenes.size(), 7u) << c.scene;
    EXPECT_EQ(scenes.back(), c.scene);
  }
}

// One person against two computers from the main menu: 1 vs 2 and one
// round on battle settings, one confirm on team select, EARTH, VORDAK; then the person chooses for both
// computers in turn: BRASKO at level 5, and PELKA (BRASKO is taken on
// that team) at level 2. The match is played to its end.
TEST(VersusPathTest, OnePersonSetsUpAndPlaysOneAgainstTwoComputers) {
  const char* script =
      "130 key tap S\n150 key tap K\n"
      "420 key tap W\n450 key tap A\n480 key tap W\n510 key tap D\n540 key tap D\n570 key tap S\n600 key tap S\n"
      "630 key tap K\n"
      "840 key tap K\n"
      "1090 key tap K\n"
      "1390 key tap K\n1420 key tap K\n1450 key tap A\n1480 key tap K\n"
      "1540 key tap D\n1570 key tap K\n1600 key tap D\n1630 key tap K\n";
  Watch watch;
  ScriptedGame game;
  ScriptedRun run = game.Run(script, 9200, {"--scene", "MainMenu"}, std::ref(watch));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "BattleSettings", "TeamSelect", "StageSelect",
                                                    "CharSelect", "Gameplay"}));
  EXPECT_EQ(watch.setup, "versus 2 rounds 1 mode 0 planet 0 | team 1 id 0 P1 char 2 level 0 music ORIGINAL"
                         " | team -1 id -1 P0 char 8 level 5 music ORIGINAL | team -1 id -1 P0 char 1 level 2 music ORIGINAL");
  EXPECT_GT(watch.story, 0) << "the match is played to its end";
}

TEST(VersusPathTest, TheCommandLineSetsUpTheSameMatchAsTheMenus) {
  Watch menus;
  ScriptedGame a;
  a.Run(kToTheMatch, 1610, {"--scene", "MainMenu"}, std::ref(menus));
  Watch line;
  ScriptedGame b;
  b.Run("", 10, {"--scene", "Gameplay", "--versus", "1v1", "--purple", "key1=2", "--yellow", "8:5", "--rounds", "1"},
        std::ref(line));
  ASSERT_FALSE(menus.setup.empty());
  EXPECT_EQ(line.setup, menus.setup);
}

TEST(VersusPathTest, ArcadeFromTheMenuGoesThroughCharacterSelectToTheLadder) {
  ScriptedGame game;
  GameData* gd = nullptr;
  int stage = 99;
  bool player = false;
  auto look = [&](engine::Runtime& rt) {
    gd = GameData::instance;
    if (rt.scenes().activeName() == "ArcadeEnemy" && gd && stage == 99) {
      stage = gd->arcadeCurStage;
      player = gd->arcadePlayer && gd->players[0].size() == 1 && gd->players[0][0].get() == gd->arcadePlayer.get();
    }
  };
  ScriptedRun run = game.Run("150 key tap K\n500 key tap D\n540 key tap K\n", 800, {"--scene", "MainMenu"}, look);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "CharSelect", "ArcadeEnemy"}));
  EXPECT_EQ(stage, -1);
  EXPECT_TRUE(player);
}

TEST(VersusPathTest, TheBoothLobbyGoesStraightToStageSelectAndOnToTheMatch) {
  ScriptedGame game;
  // Both sides of the lobby ready (the right one as a computer), then the
  // stage, the person's fighter and the computer's fighter and level.
  ScriptedRun run = game.Run("200 key tap K\n230 key tap O\n600 key tap K\n1000 key tap K\n1040 key tap K\n1080 key tap K\n",
                             1400, {"--scene", "Title", "--expo"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Title", "StageSelect", "CharSelect", "Gameplay"}));
}

// Four people, their pads in before the game starts: 2 vs 2 and one round
// on battle settings (keyboard set 1 confirms and so starts on purple); on team
// select keyboard set 2 goes yellow, pad 1 purple, pad 2 yellow; EARTH;
// pad 1 takes the fighter left of the first, pad 2 the one right of it, and
// all four confirm at once. The match is played to its end menu.
TEST(VersusPathTest, FourPeopleOnTwoKeyboardSetsAndTwoPadsSetUpAndPlayATwoAgainstTwo) {
  const char* script =
      "0 pad 1 plug\n0 pad 2 plug\n"
      "130 key tap S\n150 key tap K\n"
      "420 key tap W\n450 key tap A\n480 key tap W\n510 key tap D\n540 key tap S\n570 key tap S\n600 key tap K\n"
      "810 key tap Right\n810 pad 1 axis 0 -1\n810 pad 2 axis 0 1\n811 pad 1 axis 0 0\n811 pad 2 axis 0 0\n"
      "870 key tap K\n"
      "1120 key tap K\n"
      "1400 pad 1 axis 0 -1\n1400 pad 2 axis 0 1\n1401 pad 1 axis 0 0\n1401 pad 2 axis 0 0\n"
      "1440 key tap K\n1440 key tap .\n1440 pad 1 tap 0\n1440 pad 2 tap 0\n";
  Watch watch;
  ScriptedGame game;
  ScriptedRun run = game.Run(script, 8300, {"--scene", "MainMenu"}, std::ref(watch));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "BattleSettings", "TeamSelect", "StageSelect",
                                                    "CharSelect", "Gameplay"}));
  EXPECT_EQ(watch.setup, "versus 1 rounds 1 mode 0 planet 0"
                         " | team 1 id 0 P1 char 2 level 0 music ORIGINAL | team 1 id 2 P3 char 4 level 0 music ORIGINAL"
                         " | team -1 id 1 P2 char 8 level 0 music ORIGINAL | team -1 id 3 P4 char 1 level 0 music ORIGINAL");
  // Nobody scores: the round runs out, a tie ends the match and the end menu opens.
  EXPECT_GT(watch.endMenu, 0) << "the match is played to its end";
}

// The same four, but the pads come in on character select, which sends
// everyone back to team select to take their sides.
TEST(VersusPathTest, PadsPluggedOnCharacterSelectSendFourPeopleBackToTeamSelect) {
  const char* script =
      "150 key tap W\n180 key tap W\n210 key tap D\n240 key tap S\n270 key tap S\n300 key tap K\n"
      "510 key tap K\n"
      "750 key tap K\n"
      "1060 pad 1 plug\n1060 pad 2 plug\n"
      "1290 key tap A\n1290 key tap Right\n1290 pad 1 axis 0 -1\n1290 pad 2 axis 0 1\n1291 pad 1 axis 0 0\n1291 pad 2 axis 0 0\n"
      "1350 key tap K\n"
      "1590 key tap K\n"
      "1870 pad 1 axis 0 -1\n1870 pad 2 axis 0 1\n1871 pad 1 axis 0 0\n1871 pad 2 axis 0 0\n"
      "1910 key tap K\n1910 key tap .\n1910 pad 1 tap 0\n1910 pad 2 tap 0\n";
  Watch watch;
  ScriptedGame game;
  ScriptedRun run = game.Run(script, 2210, {"--scene", "BattleSettings"}, std::ref(watch));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"BattleSettings", "TeamSelect", "StageSelect", "CharSelect",
                                                    "TeamSelect", "StageSelect", "CharSelect", "Gameplay"}));
  EXPECT_EQ(watch.setup, "versus 1 rounds 2 mode 0 planet 0"
                         " | team 1 id 0 P1 char 2 level 0 music ORIGINAL | team 1 id 2 P3 char 4 level 0 music ORIGINAL"
                         " | team -1 id 1 P2 char 8 level 0 music ORIGINAL | team -1 id 3 P4 char 1 level 0 music ORIGINAL");
}

TEST(VersusPathTest, TapsChooseOnThePortraitsTheLevelArrowsAndTheRibbon) {
  // Canvas (x, y) is view (960 + x, 540 - y): TAVIK's portrait (-360, -200),
  // PELKA's (540, -200), the yellow level's right arrow (760, 194), the
  // ribbon's confirm hint (330, -498).
  const char* script =
      "300 tap 600 740\n330 tap 600 740\n"
      "370 tap 1500 740\n400 tap 1500 740\n"
      "440 tap 1720 346\n"
      "480 tap 1290 1038\n";
  Watch watch;
  ScriptedGame game;
  ScriptedRun run = game.Run(script, 700, {"--scene", "CharSelect", "--touch"}, std::ref(watch));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"CharSelect", "Gameplay"}));
  EXPECT_EQ(watch.setup, "versus 0 rounds 2 mode 0 planet 0 | team 1 id 0 P1 char 4 level 0 music ORIGINAL"
                         " | team -1 id -1 P0 char 1 level 2 music ORIGINAL");
}

}  // namespace
}  // namespace versus_path_test
