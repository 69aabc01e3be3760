// The front end's ways in and out, played headless from the boot scene with
// scripted input and read back from the scene trace: the opening, the title
// and its attract cycle, the booth lobby, the thanks screen and the booth's
// idle return.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/store/PreferenceStore.h"
#include "input/Controller.h"
#include "tests/support/ScriptedGame.h"

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;
using tumbleberry::Controller;
using tumbleberry::GameData;

namespace {

// A cover move of 1.2 s (72 frames), one frame before the load and two for it.
constexpr long kCover = 72 + 1 + 2;
// The title reads input 1 s after it starts.
constexpr long kActivate = 60;
// botBattleDelay of the shipped game data, in frames.
constexpr long kIdle = 20 * 60;
constexpr long kTitle = 2 + kCover;  // the opening closes at once

std::string Frame(long f) { return std::to_string(f); }

// Who the lobby put on each side, read at the end of the run.
struct Sides {
  std::vector<int> ids[2];
  std::vector<int> teams[2];
  std::vector<int> numbers[2];
  void operator()(engine::Runtime&) {
    GameData* gd = GameData::instance;
    if (!gd) return;
    for (int s = 0; s < 2; ++s) {
      ids[s].clear();
      teams[s].clear();
      numbers[s].clear();
      for (auto& ref : gd->players[s])
        if (Controller* c = ref.get()) {
          ids[s].push_back(c->id);
          teams[s].push_back(c->teamId);
          numbers[s].push_back(c->playerNumber);
        }
    }
  }
};

TEST(FrontFlow, TheOpeningLeadsToTheTitleOrAfterAResetToTheLanguageScreen) {
  ScriptedGame fresh;
  ScriptedRun first = fresh.Run("", kTitle + 5);
  ASSERT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(first.Scenes(), (std::vector<std::string>{"Splash", "Opening", "Title"}));
  EXPECT_EQ(first.FrameOf("Title"), kTitle);

  // A cleared save stores "firstboot" 0 until a language is confirmed.
  ScriptedGame reset;
  {
    engine::PreferenceStore store;
    ASSERT_TRUE(store.Open((std::filesystem::path(reset.dataDir().str()) / engine::kPreferenceFileName).string()));
    store.SetInt("firstboot", 0);
  }
  ScriptedRun run = reset.Run("", kTitle + 5);
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Splash", "Opening", "SelectLanguageFirst"}));
  EXPECT_EQ(run.FrameOf("SelectLanguageFirst"), kTitle);
}

TEST(FrontFlow, AKeyButtonOrTapLeavesTheTitleForTheMainMenuOneSecondLater) {
  const long at = kTitle + kActivate + 30;
  for (std::string input : {"key tap Space", "pad 1 tap 7", "tap 960 540"}) {
    ScriptedGame game;
    ScriptedRun run = game.Run("0 pad 1 plug\n" + Frame(at) + " " + input + "\n", at + 60 + kCover + 5);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Splash", "Opening", "Title", "MainMenu"})) << input;
    EXPECT_EQ(run.FrameOf("MainMenu"), at + 60 + kCover) << input;
  }
}

TEST(FrontFlow, AKeyInTheFirstSecondIsIgnoredAndTheIdleTimeCountsFromActivation) {
  ScriptedGame game;
  ScriptedRun early = game.Run(Frame(kTitle + 30) + " key tap Space\n", kTitle + kActivate + kIdle + 200);
  ASSERT_EQ(early.status, 0) << early.errors;
  EXPECT_EQ(early.FrameOf("MainMenu"), -1);
  // Left alone from activation, the attract match closes 0.2 s after the idle time.
  long attract = kTitle + kActivate + kIdle + 12 + kCover;
  EXPECT_NEAR(early.FrameOf("Gameplay"), attract, 1);

  // A key after activation starts the idle time again.
  ScriptedRun later = game.Run(Frame(kTitle + 600) + " key tap Up\n", kTitle + 600 + kIdle + 200);
  EXPECT_EQ(later.FrameOf("MainMenu"), kTitle + 600 + 60 + kCover) << "a key leaves the title";
}

TEST(FrontFlow, EscapeQuitsTheTitleEvenBeforeItIsActive) {
  for (long at : {kTitle + 5, kTitle + kActivate + 100}) {
    ScriptedGame game;
    ScriptedRun run = game.Run(Frame(at) + " key tap Escape\n", at + 200);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.QuitFrame(), at);
    EXPECT_EQ(run.Lines().back(), "quit at " + Frame(at));
  }
}

TEST(FrontFlow, LeftAloneTheTitleRunsTheWholeAttractCycleBackToItself) {
  ScriptedGame game;
  // Once the title is back and active, a key is pressed in the same run: a
  // second run could not be told the frame, as it need not replay the first.
  int titles = 0;
  std::string last;
  long pressAt = -1;
  ScriptedRun run = game.Run("", 20000, {}, [&](engine::Runtime& rt) {
    long now = engine::Time::frameCount();
    const std::string& scene = rt.scenes().activeName();
    // A scene seen after frame `now` has its first frame in the next one.
    if (scene != last && scene == "Title" && ++titles == 2) pressAt = now + 1 + kActivate + 10;
    last = scene;
    if (!engine::Input::HasCurrent()) return;
    // Queued after a frame, a key change shows in the next one: down at pressAt, up after it.
    if (now + 1 == pressAt) engine::Input::Current().SetKey(engine::Key::Return, true);
    if (now == pressAt) engine::Input::Current().SetKey(engine::Key::Return, false);
  });
  ASSERT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> scenes = run.Scenes();
  ASSERT_GE(scenes.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4),
            (std::vector<std::string>{"Splash", "Opening", "Title", "Gameplay"}));
  EXPECT_NEAR(run.FrameOf("Gameplay"), kTitle + kActivate + kIdle + 12 + kCover, 1);
  // Each round of the bot fight reloads the match; then the opening and the title.
  long opening = run.FrameOf("Opening", 1);
  ASSERT_GT(opening, 0) << run.trace;
  EXPECT_EQ(run.FrameOf("Title", 1), opening + kCover);
  for (size_t i = 3; i < scenes.size() && scenes[i] != "Opening"; ++i) EXPECT_EQ(scenes[i], "Gameplay");
  // And the title takes a key again.
  EXPECT_EQ(pressAt, run.FrameOf("Title", 1) + kActivate + 10);
  EXPECT_EQ(run.FrameOf("MainMenu"), pressAt + 60 + kCover);
}

TEST(FrontFlow, AKeyDuringTheAttractMatchReturnsToTheTitle) {
  ScriptedGame game;
  long gameplay = kTitle + kActivate + kIdle + 12 + kCover;
  long key = gameplay + 300;
  ScriptedRun run = game.Run(Frame(key) + " key tap Space\n", key + 12 + kCover + 5);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Splash", "Opening", "Title", "Gameplay", "Title"}));
  EXPECT_EQ(run.FrameOf("Title", 1), key + 12 + kCover);
}

// The booth lobby: keyboard set 1 confirms with K, set 2 with Keypad 2; the
// operator's Y and O put a computer player on purple and yellow.
TEST(FrontFlow, TheBoothLobbyGoesToStageSelectWhenBothSidesAreReady) {
  const long t = kTitle + kActivate + 20;
  struct Case {
    const char* name;
    std::string script;
    long last;  // the frame of the second side's ready
    std::vector<int> purple, yellow;
  } cases[] = {
      {"two keyboard sets", Frame(t) + " key tap K\n" + Frame(t + 90) + " key tap Keypad 2\n", t + 90,
       {Controller::KEY1}, {Controller::KEY2}},
      {"Y then O", Frame(t) + " key tap Y\n" + Frame(t + 30) + " key tap O\n", t + 30, {Controller::BOT},
       {Controller::BOT}},
      // With one pad, the pad is purple's controller and keyboard set 2 yellow's.
      {"a pad and set 2", "0 pad 1 plug\n" + Frame(t) + " pad 1 tap 0\n" + Frame(t + 60) + " key tap Keypad 2\n",
       t + 60, {Controller::JOY1}, {Controller::KEY2}},
  };
  for (const Case& c : cases) {
    ScriptedGame game;
    Sides sides;
    ScriptedRun run = game.Run(c.script, c.last + 60 + kCover + 2, {"--expo"}, [&sides](engine::Runtime& r) { sides(r); });
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.errors;
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Splash", "Opening", "Title", "StageSelect"})) << c.name;
    EXPECT_EQ(run.FrameOf("StageSelect"), c.last + 60 + kCover) << c.name;
    EXPECT_EQ(sides.ids[0], c.purple) << c.name;
    EXPECT_EQ(sides.ids[1], c.yellow) << c.name;
    EXPECT_EQ(sides.teams[0], std::vector<int>{1}) << c.name;
    EXPECT_EQ(sides.teams[1], std::vector<int>{-1}) << c.name;
  }
}

TEST(FrontFlow, OneSideAloneIsJoinedByTheComputerWhenTheCountdownRunsOut) {
  const long t = kTitle + kActivate + 20;
  ScriptedGame game;
  Sides sides;
  std::vector<std::string> shown;  // the countdown number, frame by frame
  ScriptedRun run = game.Run(Frame(t) + " key tap Keypad 2\n", t + 360 + 12 + kCover + 2, {"--expo"},
                             [&](engine::Runtime& r) {
                               sides(r);
                               engine::GameObject* o = r.Find("TextCountdown");
                               auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
                               shown.push_back(text && o->activeInHierarchy() ? text->text : "");
                             });
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Splash", "Opening", "Title", "StageSelect"}));
  // 5 to 1, one a second, then the computer steps in and the cover follows 0.2 s later.
  EXPECT_EQ(run.FrameOf("StageSelect"), t + 360 + 12 + kCover);
  for (int n = 5; n >= 1; --n) EXPECT_EQ(shown[t + (6 - n) * 60 + 1], std::to_string(n)) << n;
  EXPECT_EQ(shown[t + 360 + 1], "") << "the countdown leaves when the computer steps in";
  EXPECT_EQ(sides.ids[1], std::vector<int>{Controller::KEY2});
  EXPECT_EQ(sides.numbers[1], std::vector<int>{2});
  EXPECT_EQ(sides.ids[0], std::vector<int>{Controller::BOT});
  EXPECT_EQ(sides.teams[0], std::vector<int>{1});
}

TEST(FrontFlow, TheDemoBuildsTitleTakesAnyKeyAndTheFlagLastsOneRun) {
  const long at = kTitle + kActivate + 30;
  ScriptedGame game;
  bool demo = false, expo = false;
  ScriptedRun run = game.Run(Frame(at) + " key tap Space\n", at + 60 + kCover + 2, {"--demo"}, [&](engine::Runtime&) {
    demo = demo || tumbleberry::Constant::DEMOMODE;
    expo = expo || tumbleberry::Constant::EXPOMODE;
  });
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(demo);
  EXPECT_FALSE(expo);
  EXPECT_EQ(run.FrameOf("MainMenu"), at + 60 + kCover);
  EXPECT_FALSE(tumbleberry::Constant::DEMOMODE) << "the next run starts as the game data says";
}

TEST(FrontFlow, ThanksWaitsForItsDelayThenAKeyReturnsToTheTitle) {
  ScriptedGame game;
  // Active 1.4 s (84 frames) after it starts; the close waits 0.4 s.
  ScriptedRun run = game.Run("40 key tap Space\n120 key tap Space\n", 120 + 24 + kCover + 2, {"--scene", "Thanks"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Thanks", "Title"}));
  EXPECT_EQ(run.FrameOf("Title"), 120 + 24 + kCover);
}

TEST(FrontFlow, AnUnattendedBoothReturnsToTheTitleButTheTitleItselfWaits) {
  // 30 s without input on a screen other than the title; 0.2 s for the cover to start.
  ScriptedGame game;
  ScriptedRun run = game.Run("", 1 + 1800 + 12 + kCover + 5, {"--expo", "--scene", "MainMenu"});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "Title"}));
  EXPECT_NEAR(run.FrameOf("Title"), 1 + 1800 + 12 + kCover, 1);

  // A normal build has no idle return.
  ScriptedRun normal = game.Run("", 1 + 1800 + 12 + kCover + 5, {"--scene", "MainMenu"});
  EXPECT_EQ(normal.Scenes(), (std::vector<std::string>{"MainMenu"}));
}

}  // namespace
