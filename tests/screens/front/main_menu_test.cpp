// The main menu driven headless through the whole game loop with scripted
// keys (keyboard set 2: arrows; set 1: K confirms, L goes back) and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/store/PreferenceStore.h"
#include "persist/SaveData.h"
#include "screens/front/MainMenu.h"
#include "tests/support/ScriptedGame.h"

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;
using tumbleberry::MainMenu;

namespace {

// The scene starts at frame 1 and takes input 1.8 s later; the first
// highlight then paces for 0.2 s.
constexpr long kReady = 130;
// A closing cover takes 72 frames, the load three more.
constexpr long kCoverFrames = 72 + 1 + 2;
const std::vector<std::string> kAtMenu = {"--scene", "MainMenu"};

// The highlighted item after every frame (index 0 is before the first frame).
struct HighlightLog {
  std::vector<int> byFrame{-1};
  void operator()(engine::Runtime& rt) {
    MainMenu* m = rt.FindObjectOfType<MainMenu>();
    byFrame.push_back(m ? m->currentMenu : -2);
  }
};

ScriptedRun RunLogged(const ScriptedGame& game, const std::string& script, long frames, HighlightLog& log) {
  return game.Run(script, frames, kAtMenu, [&log](engine::Runtime& rt) { log(rt); });
}

bool EverythingUnlocked() {
  auto* save = tumbleberry::SaveData::instance;
  if (!save || save->data.charWin.empty()) return false;
  return std::all_of(save->data.charWin.begin(), save->data.charWin.end(), [](bool b) { return b; });
}

TEST(MainMenu, TheHighlightWrapsAtBothEnds) {
  ScriptedGame game;
  HighlightLog log;
  ScriptedRun run = RunLogged(game, "130 key tap Up\n160 key tap Down\n190 key tap Down\n", 200, log);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(log.byFrame[kReady - 1], MainMenu::ARCADE);
  EXPECT_EQ(log.byFrame[130], MainMenu::QUIT) << "up from the first item";
  EXPECT_EQ(log.byFrame[160], MainMenu::ARCADE) << "down from the last item";
  EXPECT_EQ(log.byFrame[190], MainMenu::VERSUS);
}

TEST(MainMenu, AHeldDirectionMovesOnceEveryFifthOfASecond) {
  ScriptedGame game;
  HighlightLog log;
  ScriptedRun run = RunLogged(game, "130 key down Down\n+61 key up Down\n", 220, log);
  ASSERT_EQ(run.status, 0) << run.errors;
  std::vector<long> moves;
  for (long f = kReady; f < static_cast<long>(log.byFrame.size()); ++f)
    if (log.byFrame[f] != log.byFrame[f - 1]) moves.push_back(f);
  // Held for 61 frames: a move at once and then one every 0.2 s, the frame
  // after the pause has ended (input is read before delayed calls run).
  ASSERT_EQ(moves.size(), 5u);
  EXPECT_EQ(moves[0], 130);
  for (size_t i = 1; i < moves.size(); ++i) {
    EXPECT_GE(moves[i] - moves[i - 1], 12) << i;
    EXPECT_LE(moves[i] - moves[i - 1], 13) << i;
  }
  EXPECT_EQ(log.byFrame.back(), MainMenu::QUIT) << "one item per move";
}

// The build's sequence (game data) as keys of set 2.
std::string UnlockScript(long start, long gap) {
  const char* keys[] = {"Right", "Down", "Left", "Up", "Right", "Up", "Left", "Down"};
  std::string script;
  for (int i = 0; i < 8; ++i) script += std::to_string(start + gap * i) + " key tap " + keys[i] + "\n";
  return script;
}

TEST(MainMenu, TheUnlockSequenceNeedsStepsWithinHalfASecond) {
  struct Case {
    long start, gap;
    bool unlocks;
  } cases[] = {
      {kReady, 24, true},   // 0.4 s between steps
      {kReady, 36, false},  // 0.6 s
      {5, 12, true},        // while the menu is still coming in
      {5, 36, false},
  };
  for (const Case& c : cases) {
    ScriptedGame game;
    bool unlocked = false;
    ScriptedRun run = game.Run(UnlockScript(c.start, c.gap), c.start + 8 * c.gap + 10, kAtMenu,
                               [&unlocked](engine::Runtime&) { unlocked = EverythingUnlocked(); });
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(unlocked, c.unlocks) << "start " << c.start << ", gap " << c.gap;
    EXPECT_EQ(run.Scenes(), std::vector<std::string>{"MainMenu"}) << "the steps confirm nothing";
  }
}

TEST(MainMenu, EachItemLeadsToItsSceneAfterItsDelay) {
  struct Case {
    int downs;
    const char* confirm;
    const char* scene;
    long delayFrames;
  } cases[] = {
      {0, "K", "CharSelect", 60},    {1, "K", "BattleSettings", 60}, {2, "K", "Gallery", 60},
      {3, "K", "Options", 60},       {4, "K", "Credits", 60},        {0, "L", "Title", 12},
  };
  for (const Case& c : cases) {
    ScriptedGame game;
    std::string script;
    long at = kReady;
    for (int i = 0; i < c.downs; ++i, at += 20) script += std::to_string(at) + " key tap Down\n";
    script += std::to_string(at) + " key tap " + c.confirm + "\n";
    // Pressed during the closing move, another item starts nothing.
    script += std::to_string(at + 20) + " key tap Down\n" + std::to_string(at + 30) + " key tap K\n";
    ScriptedRun run = game.Run(script, at + 200, kAtMenu);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", c.scene})) << c.scene;
    EXPECT_EQ(run.FrameOf(c.scene), at + c.delayFrames + kCoverFrames) << c.scene;
  }
}

TEST(MainMenu, AClickOrTapChoosesAnItem) {
  ScriptedGame game;
  // Button 2 (GALLERY) rests at canvas (640, 14): view (1600, 526).
  ScriptedRun run = game.Run("140 tap 1600 526\n", 360, kAtMenu);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", "Gallery"}));
  EXPECT_EQ(run.FrameOf("Gallery"), 141 + 60 + kCoverFrames) << "confirmed when let go";
}

TEST(MainMenu, QuitEndsTheGameASecondLaterWithTheSaveOnDisk) {
  ScriptedGame game;
  // Up to QUIT, confirm; then try to move and confirm ARCADE before the second is up.
  ScriptedRun run = game.Run("130 key tap Up\n150 key tap K\n170 key tap Down\n180 key tap K\n", 400, kAtMenu);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.Scenes(), std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(run.QuitFrame(), 150 + 60);
  // A restart finds the record the quit wrote (a fresh install has no keys).
  bool stored = false;
  game.Run("", 2, {"--scene", "Opening"}, [&stored](engine::Runtime&) {
    stored = engine::PreferenceStore::HasCurrent() && engine::PreferenceStore::Current().HasKey("volBgm") &&
             engine::PreferenceStore::Current().HasKey("language");
  });
  EXPECT_TRUE(stored);
}

TEST(MainMenu, EscapeQuitsAtOnce) {
  ScriptedGame game;
  ScriptedRun run = game.Run("60 key tap Escape\n", 200, kAtMenu);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.QuitFrame(), 60);
}

}  // namespace

TEST(MainMenu, TheRibbonShowsPadButtonsOnlyWhileAPadIsInAndInItsFamilysLook) {
  struct Case {
    const char* script;
    bool shown;
    const char* confirmSprite;  // when shown
  } cases[] = {{"", false, ""},
               {"0 pad 1 plug\n", true, "ui_icon_button_4"},
               {"0 pad 1 plug Wireless Controller\n", true, "ui_icon_button_5"},
               {"0 pad 1 plug\n60 pad 1 unplug\n", false, ""}};
  for (const Case& c : cases) {
    ScriptedGame game;
    bool shown = false;
    std::string sprite;
    ScriptedRun run = game.Run(c.script, 90, kAtMenu, [&](engine::Runtime& rt) {
      engine::GameObject* pad = rt.Find("Pad 0");
      shown = pad && pad->activeSelf();
      auto* img = pad ? pad->GetComponent<engine::Image>() : nullptr;
      sprite = img ? img->sprite : "";
    });
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(shown, c.shown) << c.script;
    if (c.shown) {
      EXPECT_EQ(sprite, c.confirmSprite) << c.script;
    }
  }
}
