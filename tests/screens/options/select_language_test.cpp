/*
 * Plays the first-run language screen headless with scripted keys and taps, then compares the
 * saved record with the language the texts report. A callback copies both after every frame, so a
 * check sees the state of the last frame run. Runs on one ScriptedGame share their saved data,
 * which is how a restart is played; a new ScriptedGame starts in English.
 */
#include "screens/options/SelectLanguage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "tests/support/ScriptedGame.h"

namespace tumbleberry {
namespace {

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;

const std::vector<std::string> kScene = {"--scene", "SelectLanguageFirst"};

// What the record and the texts say when the run ends.
struct Seen {
  std::string record;
  std::string texts;
  bool firstBoot = false;
};

// The callback overwrites seen on every frame and leaves a field as it was while its manager is
// absent, so a Seen used twice may still hold values of the earlier run.
ScriptedRun RunLanguage(const ScriptedGame& game, const std::string& script, long frames, Seen& seen) {
  return game.Run(script, frames, kScene, [&seen](engine::Runtime&) {
    if (SaveData::instance) {
      seen.record = SaveData::instance->data.language;
      seen.firstBoot = SaveData::instance->data.firstBoot;
    }
    if (TextData::instance) seen.texts = TextData::instance->language();
  });
}

TEST(SelectLanguageTest, FlipsWrapAtBothEndsAndTheTextsFollow) {
  // The screen takes input from 1 s (frame 61); flips are 0.2 s apart.
  struct Case {
    const char* name;
    std::string script;
    const char* expected;
  } cases[] = {
      {"right once", "80 key tap Right\n", "id"},
      {"left from the first wraps to the last", "80 key tap Left\n", "fr"},
      {"set 1 keys flip too", "80 key tap D\n+15 key tap D\n", "jp"},
      {"right from the last wraps to the first",
       "80 key tap Left\n+15 key tap Right\n", "en"},
      // Down from 80 to 115: flips at 80, 92 and 104.
      {"a held direction flips once per 0.2 s", "80 key down Right\n+35 key up Right\n", "jt"},
      {"input before the screen is active is ignored", "30 key tap Right\n", "en"},
      {"a tap on the right arrow", "80 tap 1430 560\n", "id"},
      {"a tap on the left arrow", "80 tap 490 560\n", "fr"},
  };
  // Each case gets its own game, so its flips count from English: two to the right give id, then
  // jp, and a third gives jt.
  for (const Case& c : cases) {
    ScriptedGame game;
    Seen seen;
    ScriptedRun run = RunLanguage(game, c.script, 160, seen);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.errors;
    EXPECT_EQ(seen.record, c.expected) << c.name;
    EXPECT_EQ(seen.texts, c.expected) << c.name << ": the texts reload in the new language";
  }
}

TEST(SelectLanguageTest, ConfirmKeepsTheChoiceAndGoesToTheTitle) {
  ScriptedGame game;
  Seen seen;
  ScriptedRun run = RunLanguage(game, "80 key tap Right\n+20 key tap K\n", 260, seen);
  ASSERT_EQ(run.Scenes(), (std::vector<std::string>{"SelectLanguageFirst", "Title"})) << run.trace;
  // The cover starts 0.5 s after the confirm and takes 1.2 s to close.
  EXPECT_GE(run.FrameOf("Title"), 100 + 30 + 72);

  // A restart finds the language and the first-run flag kept.
  Seen after;
  // Two frames with no script are enough, because only what was loaded from the kept data is read,
  // before the screen takes input.
  RunLanguage(game, "", 2, after);
  EXPECT_EQ(after.record, "id");
  EXPECT_TRUE(after.firstBoot);
}

TEST(SelectLanguageTest, ALanguageTheScreenDoesNotOfferShowsTheFirstEntry) {
  ScriptedGame game;
  // A record in Arabic, which only the text layer knows.
  game.Run("", 2, kScene, [](engine::Runtime&) {
    // The check makes the callback save once: after the first write the language is already "ar"
    // and later frames skip it.
    if (SaveData::instance && SaveData::instance->data.language != "ar") {
      SaveData::instance->data.language = "ar";
      SaveData::instance->Save();
    }
  });
  Seen seen;
  int shown = -1;
  // Sixty frames stop just short of frame 61, where input opens, so shown is the entry the screen
  // chose by itself.
  game.Run("", 60, kScene, [&](engine::Runtime& rt) {
    if (TextData::instance) seen.texts = TextData::instance->language();
    if (engine::GameObject* o = rt.Find("SelectLanguage"))
      if (auto* screen = o->GetComponent<SelectLanguage>()) shown = screen->current();
  });
  EXPECT_EQ(seen.texts, "ar");
  EXPECT_EQ(shown, 0) << "English stands for a language that is not offered";

  // The flip counts from the entry shown, index 0, so one step right gives the second language and
  // replaces Arabic in the record.
  RunLanguage(game, "80 key tap Right\n", 120, seen);
  EXPECT_EQ(seen.record, "id");
}

}  // namespace
}  // namespace tumbleberry
