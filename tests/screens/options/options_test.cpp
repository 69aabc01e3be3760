// The options screen driven headless through the whole game loop with
// scripted keys (keyboard set 2: arrows; set 1: K confirms, L goes back).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/store/PreferenceStore.h"
#include "persist/SaveData.h"
#include "screens/options/Options.h"
#include "tests/support/ScriptedGame.h"

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;
using tumbleberry::Options;
using tumbleberry::SaveData;

namespace {

// Input is read from 1.8 s after the scene starts, the cursor on APPLY; its
// first pacing ends 0.2 s later.
constexpr long kReady = 130;
const std::vector<std::string> kAtOptions = {"--scene", "Options"};

// What the screen and the record hold after every frame.
struct Snapshot {
  int row = -2, sound = -1, music = -1, choice = -2;
  bool boxOpen = false;
  std::vector<std::string> sfx;
  tumbleberry::SaveObject record;
  int width = 0, storedFirstBoot = -1;
};

struct Log {
  std::vector<Snapshot> byFrame{Snapshot{}};
  void operator()(engine::Runtime& rt) {
    Snapshot s;
    if (Options* o = rt.FindObjectOfType<Options>()) {
      s.row = o->currentSetting;
      s.sound = o->soundValues;
      s.music = o->musicValues;
      s.choice = o->currentConfirmation;
      s.boxOpen = o->isClearSaveMode;
    }
    if (auto* sm = tumbleberry::SoundManager::instance) s.sfx = sm->playedSfx();
    if (SaveData::instance) s.record = SaveData::instance->data;
    s.width = engine::Screen::width();
    if (engine::PreferenceStore::HasCurrent()) s.storedFirstBoot = engine::PreferenceStore::Current().GetInt("firstboot", -1);
    byFrame.push_back(s);
  }
};

ScriptedRun RunLogged(const ScriptedGame& game, const std::string& script, long frames, Log& log,
                      std::vector<std::string> args = kAtOptions) {
  return game.Run(script, frames, args, [&log](engine::Runtime& rt) { log(rt); });
}

TEST(Options, RowsWrapAtBothEnds) {
  ScriptedGame game;
  Log log;
  ScriptedRun run = RunLogged(game, "130 key tap Up\n160 key tap Down\n190 key tap Down\n220 key tap Up\n", 230, log);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(log.byFrame[kReady - 1].row, Options::APPLY) << "the cursor starts on apply";
  EXPECT_EQ(log.byFrame[130].row, Options::CLEARSAVEDATA);
  EXPECT_EQ(log.byFrame[160].row, Options::APPLY);
  EXPECT_EQ(log.byFrame[190].row, Options::SCREENRESOLUTION) << "down from the last row";
  EXPECT_EQ(log.byFrame[220].row, Options::APPLY) << "up from the first row";
}

TEST(Options, AVolumeStopsAtItsEndsAndStaysSilentThere) {
  ScriptedGame game;
  Log log;
  // Music is row 3: down four times from apply, then hold left for 3 s.
  ScriptedRun run = RunLogged(game,
                              "130 key tap Down\n150 key tap Down\n170 key tap Down\n190 key tap Down\n"
                              "210 key down Left\n+180 key up Left\n420 key tap Left\n450 key tap Right\n",
                              460, log);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(log.byFrame[200].row, Options::MUSIC);
  EXPECT_EQ(log.byFrame[200].music, 10) << "a fresh install plays at full volume";
  EXPECT_EQ(log.byFrame[400].music, 0);
  EXPECT_FLOAT_EQ(log.byFrame[400].record.volBgm, 0);
  // Lowered again at 0: no sound, nothing changes.
  EXPECT_EQ(log.byFrame[440].sfx, log.byFrame[400].sfx);
  EXPECT_EQ(log.byFrame[440].music, 0);
  EXPECT_EQ(log.byFrame[450].music, 1);
  EXPECT_NE(log.byFrame[450].sfx, log.byFrame[440].sfx) << "a change plays the move sound";
  EXPECT_EQ(log.byFrame[450].sound, 10) << "only the hovered row changes";
}

TEST(Options, ClearingTheSaveResetsTheSettingsUntilTheScreenIsLeft) {
  ScriptedGame game;
  Log log;
  // Language to Indonesian (row 5), then clear: row 7, confirm, wait for the box, choose yes, confirm; leave.
  ScriptedRun run = RunLogged(game,
                              "130 key tap Up\n150 key tap Up\n170 key tap Up\n190 key tap Right\n210 key tap Down\n"
                              "230 key tap Down\n250 key tap K\n270 key tap Down\n300 key tap Down\n330 key tap K\n"
                              "430 key tap L\n",
                              530, log);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(log.byFrame[200].record.language, "id");
  EXPECT_TRUE(log.byFrame[260].boxOpen);
  EXPECT_EQ(log.byFrame[275].choice, -1) << "the box waits 0.4 s before it answers";
  EXPECT_EQ(log.byFrame[305].choice, 0);
  const Snapshot& cleared = log.byFrame[370];
  EXPECT_FALSE(cleared.boxOpen);
  EXPECT_FLOAT_EQ(cleared.record.volBgm, 0.5f);
  EXPECT_FLOAT_EQ(cleared.record.volSfx, 0.7f);
  EXPECT_EQ(cleared.music, 5);
  EXPECT_EQ(cleared.sound, 7);
  EXPECT_TRUE(cleared.record.rumbleOn);
  EXPECT_EQ(cleared.record.language, "en");
  EXPECT_EQ(cleared.storedFirstBoot, 0) << "a restart now would show the language screen";
  EXPECT_EQ(log.byFrame[440].storedFirstBoot, 1) << "leaving saves again";
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Options", "MainMenu"}));
}

TEST(Options, TheScreenSizeChangesOnlyWhenApplied) {
  struct Case {
    const char* leave;  // after choosing the next size
    int width;
  } cases[] = {{"L", 1280}, {"K", 1920}};
  for (const Case& c : cases) {
    ScriptedGame game;
    Log log;
    // The headless window is 1280 x 720, the last of the sizes its display
    // lists (1920, 1600, 1366, 1280 wide). Down to row 0, one size on (round
    // to the first), then back, or up to apply and confirm.
    std::string leave = std::string(c.leave) == "K" ? "190 key tap Up\n220 key tap K\n" : "220 key tap L\n";
    ScriptedRun run = RunLogged(game, "130 key tap Down\n160 key tap Right\n" + leave, 320, log);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(log.byFrame[100].width, 1280);
    EXPECT_EQ(log.byFrame.back().width, c.width) << c.leave;
    EXPECT_EQ(run.FrameOf("MainMenu"), 220 + 12 + 75) << c.leave;
  }
}

TEST(Options, TheAppliedScreenChoiceIsWhatTheNextStartOpensWith) {
  struct Case {
    const char* leave;
    bool full;
    engine::Resolution window;
  } cases[] = {{"250 key tap Up\n280 key tap Up\n310 key tap K\n", true, {1920, 1080}},
               {"250 key tap L\n", false, {1280, 720}}};
  for (const Case& c : cases) {
    ScriptedGame game;
    // The headless window opens at 1280 x 720: the next size (round to the
    // first, 1920 x 1080) and full screen on, then apply or go back.
    ScriptedRun run = game.Run("130 key tap Down\n160 key tap Right\n190 key tap Down\n220 key tap Right\n" +
                                   std::string(c.leave),
                               420, kAtOptions);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.Scenes(), (std::vector<std::string>{"Options", "MainMenu"})) << c.leave;
    struct Opened {
      bool full = false;
      engine::Resolution window;
    };
    auto restart = [&game](std::vector<std::string> args) {
      Opened o;
      args.insert(args.end(), {"--scene", "Opening"});
      ScriptedRun r = game.Run("", 2, args, [&o](engine::Runtime&) {
        o.full = engine::Screen::fullScreen();
        o.window = engine::Screen::windowSize();
      });
      EXPECT_EQ(r.status, 0) << r.errors;
      return o;
    };
    Opened next = restart({});
    EXPECT_EQ(next.full, c.full) << c.leave;
    EXPECT_EQ(next.window, c.window) << c.leave;
    Opened windowed = restart({"--windowed"});
    EXPECT_FALSE(windowed.full) << "the command line wins over the kept choice";
    EXPECT_EQ(windowed.window, c.window) << c.leave;
  }
}

TEST(Options, SettingsSurviveARestart) {
  ScriptedGame game;
  Log first;
  // Effects (row 2) down twice with the keys and once with the left arrow's
  // tap, vibration (row 4) on, language (row 5) to Japanese, analytics (row 6) on, back.
  ScriptedRun run = RunLogged(game,
                              "130 key tap Down\n150 key tap Down\n170 key tap Down\n190 key tap Left\n220 key tap Left\n"
                              "250 tap 1070 400\n280 key tap Down\n300 key tap Down\n320 key tap Right\n350 key tap Down\n"
                              "370 key tap Right\n400 key tap Right\n430 key tap Down\n450 key tap Right\n480 key tap L\n",
                              570, first);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(first.byFrame[270].sound, 7);
  Log second;
  ScriptedRun restart = RunLogged(game, "", 3, second, {"--scene", "Opening"});
  ASSERT_EQ(restart.status, 0) << restart.errors;
  const tumbleberry::SaveObject& rec = second.byFrame.back().record;
  EXPECT_FALSE(first.byFrame[440].record.analyticsOn) << "consent is off until the player says yes";
  EXPECT_TRUE(first.byFrame[460].record.analyticsOn);
  EXPECT_FLOAT_EQ(rec.volSfx, 0.7f);
  EXPECT_FLOAT_EQ(rec.volBgm, 1.f);
  EXPECT_TRUE(rec.rumbleOn) << "a fresh install starts with vibration off";
  EXPECT_EQ(rec.language, "jp");
  EXPECT_TRUE(rec.analyticsOn) << "the analytics consent is kept";
}

}  // namespace

// Where a ribbon hint's word begins, in view units, as the screen laid it out.
engine::Vec2 RibbonWordStart(const std::string& hint) {
  ScriptedGame game;
  engine::Vec2 at{-1, -1};
  ScriptedRun run = game.Run("", 130, kAtOptions, [&](engine::Runtime& rt) {
    engine::GameObject* word = rt.Find(hint);
    auto* rect = word ? word->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    float x = -rect->sizeDelta.x * 0.5f, y = 0;
    // Up through the ribbon to the canvas, whose middle is the view's.
    for (engine::GameObject* o = word; o && o->transform().parent(); o = o->transform().parent())
      x += o->transform().localPosition.x, y += o->transform().localPosition.y;
    at = {engine::kViewWidth * 0.5f + x, engine::kViewHeight * 0.5f - y};
  });
  EXPECT_EQ(run.status, 0) << run.errors;
  return at;
}

TEST(Options, AClickOnTheRibbonsBackWordGoesBackAndOneOnConfirmDoesNot) {
  struct Case {
    const char* hint;
    bool leaves;
  } cases[] = {{"Hint 1", true}, {"Hint 0", false}};
  for (const Case& c : cases) {
    engine::Vec2 word = RibbonWordStart(c.hint);
    ASSERT_GT(word.x, 0) << c.hint;
    // Well inside the word's first letters.
    std::string tap = "150 tap " + std::to_string(static_cast<int>(word.x + 30)) + " " +
                      std::to_string(static_cast<int>(word.y)) + "\n";
    ScriptedGame game;
    ScriptedRun run = game.Run(tap, 300, kAtOptions);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.FrameOf("MainMenu") > 0, c.leaves) << c.hint << " at " << tap;
  }
}
