// From the main menu to the gallery and the credits and back, headless
// through the whole game loop with scripted keys (keyboard set 2's arrows
// move, set 1's K confirms and L goes back; Escape is the keyboards' pause).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScriptedGame.h"

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;

namespace {

const std::vector<std::string> kAtMenu = {"--scene", "MainMenu"};
// The menu reads input from frame 130; a close with a delay of 1 s covers
// the screen 60 + 72 frames later and the next scene starts a few frames on.
const std::string kToGallery = "130 key tap Down\n+20 key tap Down\n+20 key tap K\n";
const std::string kToCredits = "130 key tap Down\n+20 key tap Down\n+20 key tap Down\n+20 key tap Down\n+20 key tap K\n";

TEST(ExtrasFlow, TheGalleryOpensFromTheMenuAndBackLeavesAtOnce) {
  ScriptedGame game;
  ScriptedRun run = game.Run(kToGallery + "420 key tap D\n+20 key tap L\n", 600, kAtMenu);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "Gallery", "MainMenu"}));
  long opened = run.FrameOf("Gallery");
  EXPECT_GT(opened, 170 + 60 + 72);
  EXPECT_LT(opened, 170 + 60 + 72 + 8);
  // Back closes with no delay: the cover's move and the load.
  long back = run.FrameOf("MainMenu", 1);
  EXPECT_GE(back, 440 + 72);
  EXPECT_LT(back, 440 + 72 + 8);
}

TEST(ExtrasFlow, TheCreditsOpenFromTheMenuAndPauseLeaves) {
  ScriptedGame game;
  ScriptedRun run = game.Run(kToCredits + "520 key tap Escape\n", 700, kAtMenu);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "Credits", "MainMenu"}));
  EXPECT_EQ(run.QuitFrame(), -1) << "Escape in the credits is their pause, not the menu's quit";
  long back = run.FrameOf("MainMenu", 1);
  EXPECT_GE(back, 520 + 72);
  EXPECT_LT(back, 520 + 72 + 8);
}

TEST(ExtrasFlow, TheCreditsPlayThroughToTheMenuUnattended) {
  ScriptedGame game;
  ScriptedRun run = game.Run("", 60 * 120, {"--scene", "Credits"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Credits", "MainMenu"}));
}

}  // namespace
