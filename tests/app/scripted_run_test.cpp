// Whole runs of the game, headless, driven by input scripts through the
// same loop as the play command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "input/Controller.h"
#include "tests/support/CommandLine.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScriptedGame.h"

using testing_support::RunCommandLine;
using testing_support::ScriptedGame;
using testing_support::ScriptedRun;

namespace {

// Frames of the front end's timing: a closing cover takes 1.2 s (72 frames),
// the load then waits one frame and loads over two, and the new scene runs
// from the next frame.
constexpr long kCoverFrames = 72 + 1 + 2;

TEST(ScriptedRun, TheBootSceneHandsOverAndAKeyLeavesTheTitle) {
  ScriptedGame game;
  ScriptedRun run = game.Run("200 key tap Return\n", 400);
  ASSERT_EQ(run.status, 0) << run.errors;
  // Opening closes at once (delay 0); the title closes 1 s (60 frames) after the key.
  EXPECT_EQ(run.Lines(), (std::vector<std::string>{"scene Splash at 1", "scene Opening at 2",
                                                   "scene Title at " + std::to_string(2 + kCoverFrames),
                                                   "scene MainMenu at " + std::to_string(200 + 60 + kCoverFrames)}));
  EXPECT_EQ(run.QuitFrame(), -1) << "running out of frames is not a quit";
}

TEST(ScriptedRun, EveryWayOfQuittingPrintsOneQuitLine) {
  struct Case {
    const char* script;
    long quitFrame;
  } cases[] = {
      {"120 key tap Escape\n", 120},  // the title leaves the game on Escape
      {"100 close\n", 100},           // the window's close button
      {"0 close\n", 0},               // before any scene
  };
  for (const Case& c : cases) {
    ScriptedGame game;
    ScriptedRun run = game.Run(c.script, 1000);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.QuitFrame(), c.quitFrame) << c.script;
    std::vector<std::string> lines = run.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "quit at " + std::to_string(c.quitFrame)) << c.script;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("quit", 0) == 0; }),
              1);
  }
}

// The ids of the human controllers, read after every frame.
struct ControllerLog {
  std::vector<std::vector<int>> byFrame{1};
  void operator()(engine::Runtime&) {
    std::vector<int> ids;
    if (tumbleberry::GameData::instance)
      for (auto& ref : tumbleberry::GameData::instance->controllers)
        if (auto* c = ref.get()) ids.push_back(c->id);
    byFrame.push_back(ids);
  }
};

TEST(ScriptedRun, AScriptedPadIsPluggedAndUnpluggedAsARealOne) {
  using tumbleberry::Controller;
  ScriptedGame game;
  ControllerLog log;
  ScriptedRun run = game.Run("0 pad 2 plug Gamepad\n100 pad 1 plug Wireless Controller\n200 pad 2 unplug\n", 260, {},
                             [&log](engine::Runtime& rt) { log(rt); });
  ASSERT_EQ(run.status, 0) << run.errors;
  // Plugged before the start: the first scene finds it.
  EXPECT_EQ(log.byFrame[1], (std::vector<int>{Controller::KEY1, Controller::KEY2, Controller::JOY2}));
  EXPECT_EQ(log.byFrame[99], log.byFrame[1]);
  // The game looks for device changes every other frame.
  EXPECT_EQ(log.byFrame[102], (std::vector<int>{Controller::KEY1, Controller::KEY2, Controller::JOY1, Controller::JOY2}));
  EXPECT_EQ(log.byFrame[202], (std::vector<int>{Controller::KEY1, Controller::KEY2, Controller::JOY1}));
}

TEST(ScriptedRun, APadButtonReachesTheTitleOnlyFromAPluggedPad) {
  ScriptedGame game;
  ScriptedRun plugged = game.Run("0 pad 1 plug\n150 pad 1 tap 0\n", 300);
  ASSERT_EQ(plugged.status, 0) << plugged.errors;
  EXPECT_EQ(plugged.FrameOf("MainMenu"), 150 + 60 + kCoverFrames);
  ScriptedRun empty = game.Run("150 pad 1 tap 0\n", 300);
  EXPECT_EQ(empty.FrameOf("MainMenu"), -1);
}

TEST(ScriptedRun, ATapLandsAtItsViewPositionWhateverTheWindowSize) {
  // The headless window is 1280 x 720; the pause menu's "main menu" item sits
  // 100 view pixels below the centre.
  ScriptedGame game;
  ScriptedRun run = game.Run("400 key tap Escape\n500 tap 960 640\n", 700, {"--scene", "Gameplay"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Gameplay", "MainMenu"}));
  EXPECT_EQ(run.FrameOf("MainMenu"), 500 + kCoverFrames);
}

TEST(ScriptedRun, TheSceneOptionOpensAnyRegisteredScene) {
  for (const char* scene : {"Title", "Opening", "MainMenu", "Gameplay", "Splash"}) {
    ScriptedGame game;
    ScriptedRun run = game.Run("", 30, {"--scene", scene});
    ASSERT_EQ(run.status, 0) << scene << ": " << run.errors;
    ASSERT_FALSE(run.Lines().empty()) << scene;
    EXPECT_EQ(run.Lines()[0], std::string("scene ") + scene + " at 1");
  }
}

TEST(ScriptedRun, AnUnknownSceneIsOneLineListingTheKnownOnes) {
  ScriptedGame game;
  ScriptedRun run = game.Run("", 30, {"--scene", "Titel"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.trace, "");
  EXPECT_EQ(run.errors.find("tumbleberry: unknown scene \"Titel\"; the scenes are "), 0u) << run.errors;
  EXPECT_NE(run.errors.find("Gameplay, MainMenu, Opening"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1);
}

TEST(ScriptedRun, TheCommandLineStopsOnABadScriptLineBeforeTheGameStarts) {
  testing_support::TempDir dir;
  dir.Write("s.txt", "10 key tap Return\n20 pad 9 tap 0\n");
  std::string path = (dir / "s.txt").string();
  std::string out, err;
  int status = RunCommandLine({"--headless", "--trace-scenes", "--data-dir", dir.str(), "--input-script", path}, out, err);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err, path + ":2: pad \"9\" is not a pad number 1-4\n");
  EXPECT_EQ(out, "") << "no scene started";
}

// Game data that --check-data rejects would play wrong (a ball that speeds
// up at every bounce): the game does not start on it, and says why in the
// checker's own words.
TEST(ScriptedRun, GameDataTheCheckerRejectsKeepsTheGameFromStarting) {
  testing_support::AssetCopy assets;
  assets.Edit("GameData/game_data.json", [](nlohmann::json& j) { j["ball"]["bounceSpeedReduction"] = -1; });
  testing_support::TempDir saves;
  std::string out, err;
  int status = RunCommandLine({"--headless", "--frames", "30", "--trace-scenes", "--scene", "Gameplay", "--data-dir",
                               saves.str(), "--assets", assets.dir().str()},
                              out, err);
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(out, "") << "no scene started";
  EXPECT_NE(err.find("GameData/game_data.json: ball.bounceSpeedReduction: -1 is outside 0-100"), std::string::npos)
      << err;
}

}  // namespace
