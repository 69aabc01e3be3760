// The cover between scenes: when it moves, what it loads, what it records.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <algorithm>
#include <vector>

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Tintable.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "engine/core/Runtime.h"
#include "screens/front/BootScene.h"
#include "screens/front/CaptionText.h"
#include "ui/ScreenTransititon.h"
#include "tests/support/GameFixture.h"

namespace transition_test {
namespace {

using namespace tumbleberry;

class TransitionTest : public testing_support::GameTest {
 protected:
  TransitionTest() {
    // Each builder calls CreatePersistentManagers again although the constructor has already done
    // so, so a load must leave the existing cover in place. builds_ would show a scene built twice
    // as 2.
    for (const char* s : {"First", "Next"})
      rt_.scenes().Register(s, [this, s](engine::Runtime& r) {
        CreatePersistentManagers(r);
        r.CreateObject(std::string(s) + "Marker");
        ++builds_[s];
      });
    CreatePersistentManagers(rt_);
    tr_ = ScreenTransititon::instance;  // one of the run's managers
    rt_.scenes().LoadNow("First");
  }
  float CoverX() const { return tr_->transform().position().x; }
  // Runs 60 frames per second; the added half rounds to the nearest frame, so a float product just
  // under a whole number, such as 41.99, still gives 42.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  ScreenTransititon* tr_;
  std::map<std::string, int> builds_;
};

TEST_F(TransitionTest, CloseCoversAfterItsDelayThenLoadsTheScene) {
  // Times add up across the checks: at 0.45 s the 0.5 s delay still holds, at 1.15 s the cover is
  // part way, at 1.75 s it is in, and by 1.95 s the scene has loaded. The previous scene is
  // recorded in the call itself, before a frame runs.
  tr_->Close("Next", 0.5f, ScreenTransititon::NORMAL);
  EXPECT_EQ(GameData::instance->prevLoadedScene, "First");
  EXPECT_FLOAT_EQ(CoverX(), ScreenTransititon::COVERX);
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(CoverX(), ScreenTransititon::COVERX);
  Seconds(0.7f);
  EXPECT_LT(CoverX(), ScreenTransititon::COVERX);
  EXPECT_GT(CoverX(), 0);
  EXPECT_EQ(rt_.scenes().activeName(), "First");
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(CoverX(), 0);
  Seconds(0.2f);
  EXPECT_EQ(rt_.scenes().activeName(), "Next");
  EXPECT_EQ(builds_["Next"], 1);
  EXPECT_EQ(ScreenTransititon::instance, tr_);  // it survives the load
}

TEST_F(TransitionTest, TheSoftCoverSlidesInAndTheSharpOneShowsOnceItIsIn) {
  // Which are switched on: the cover picture as a whole, its soft one, its sharp one.
  auto shown = [this] {
    return std::vector<bool>{tr_->face->activeSelf(), tr_->softFace->activeSelf(),
                             tr_->sharpFace->activeSelf()};
  };
  ASSERT_TRUE(tr_->face && tr_->softFace && tr_->sharpFace);
  tr_->Close("Next", 0.5f, ScreenTransititon::NORMAL);
  struct Step {
    const char* when;
    float seconds;
    std::vector<bool> on;
  } steps[] = {
      {"waiting off the screen", 0.3f, {false, true, false}},
      {"sliding in over the old scene", 0.5f, {true, true, false}},
      {"in, the new scene loading", 1.f, {true, true, true}},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.when);
    // The seconds run on top of the earlier steps, so the looks are taken 0.3, 0.8 and 1.8 s after
    // the close.
    Seconds(st.seconds);
    EXPECT_EQ(shown(), st.on);
  }
  tr_->Open();
  // Open drops the soft picture in the call itself, without a frame; the whole face is off 1.3 s
  // later, when the cover has left.
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
  Seconds(1.3f);
  EXPECT_FALSE(tr_->face->activeSelf());
}

TEST_F(TransitionTest, OpenUncoversToTheLeftAndResetsTheType) {
  tr_->Close("Next", 0, ScreenTransititon::HOWTO);
  EXPECT_EQ(tr_->type, ScreenTransititon::HOWTO);
  tr_->Open();
  EXPECT_EQ(tr_->type, ScreenTransititon::NORMAL);
  EXPECT_FALSE(tr_->isClosed);
  Seconds(1.3f);
  // The cover waits at COVERX and ends at minus COVERX, so it leaves on the opposite side even
  // when Open comes before the close has run a frame.
  EXPECT_FLOAT_EQ(CoverX(), -ScreenTransititon::COVERX);
  // Open cancels the close: nothing is loaded.
  Seconds(1);
  EXPECT_EQ(rt_.scenes().activeName(), "First");
}

TEST_F(TransitionTest, ASecondTransitionRemovesItself) {
  auto& copy = rt_.CreateObject("Copy")->AddComponent<ScreenTransititon>();
  Frames(1);
  EXPECT_EQ(ScreenTransititon::instance, tr_);
  EXPECT_NE(ScreenTransititon::instance, &copy);
  EXPECT_EQ(rt_.Find("Copy"), nullptr);
}

// Every picture and text under `o`, depth first.
void Collect(engine::GameObject& o, std::vector<std::string>& sprites, std::vector<std::string>& texts) {
  if (auto* img = o.GetComponent<engine::Image>()) sprites.push_back(img->sprite);
  if (auto* t = o.GetComponent<engine::Text>()) texts.push_back(t->text);
  for (engine::GameObject* c : o.transform().children()) Collect(*c, sprites, texts);
}

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

TEST_F(TransitionTest, AHowToCloseShowsTheBoardWithTheBoundKeysOfBothSetsAndAPad) {
  TextData::instance->LoadTextData();  // the saved language: English
  tr_->Close("Next", 0, ScreenTransititon::NORMAL);
  Frames(2);
  ASSERT_NE(tr_->coverBlack.get(), nullptr);
  EXPECT_FALSE(tr_->coverBlack->activeSelf());
  // No Open comes between the two closes: the later call sets the type while the first is still
  // running, and the board, present but off until now, must come on.
  tr_->Close("Next", 0, ScreenTransititon::HOWTO);
  Frames(2);
  ASSERT_TRUE(tr_->coverBlack->activeSelf());
  std::vector<std::string> sprites, texts;
  Collect(*tr_->coverBlack.get(), sprites, texts);
  // Set 1 moves with W A S D and smashes with J; set 2 with the arrows and
  // Keypad 1 or ","; the pad smashes with X (the square face) and pauses with start.
  for (const char* key : {"key_cap_w", "key_cap_a", "key_cap_s", "key_cap_d", "key_cap_j", "key_cap_k", "key_cap_l",
                          "key_cap_up", "key_cap_left", "key_cap_kp1", "key_cap_comma", "key_cap_kp3",
                          "key_cap_slash", "key_cap_esc", "pad_stick", "pad_start", "ui_icon_button_0",
                          "ui_icon_button_4", "ui_icon_button_8"})
    EXPECT_TRUE(Has(sprites, key)) << key;
  for (const char* text : {"HOW TO PLAY", "KEYBOARD 1", "KEYBOARD 2", "GAMEPAD", "SMASH", "PAUSE"})
    EXPECT_TRUE(Has(texts, text)) << text;
}

TEST_F(TransitionTest, TheMascotAndLoadingCaptionComeASecondAfterTheCloseAndLeaveOnOpen) {
  ASSERT_NE(tr_->minion.get(), nullptr);
  auto alpha = [](const engine::ObjectRef& o) { return o->GetComponent<engine::Tintable>()->GetColor().a; };
  EXPECT_EQ(alpha(tr_->minion), 0);
  EXPECT_EQ(alpha(tr_->loadingText), 0);
  tr_->Close("Next", 0, ScreenTransititon::HOWTO);
  Seconds(0.9f);
  EXPECT_EQ(alpha(tr_->minion), 0);
  // This makes 1.25 s since the close: the fade must not have begun at 0.9 s and must be complete
  // here.
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(alpha(tr_->minion), 1);
  EXPECT_FLOAT_EQ(alpha(tr_->loadingText), 1);
  // The match waits for a key: the press-a-key caption replaces mascot and loading caption.
  tr_->WaitAnyKey();
  EXPECT_FALSE(tr_->minion->activeSelf());
  EXPECT_TRUE(tr_->anykeyText->activeSelf());
  tr_->Open();
  Seconds(0.3f);
  EXPECT_EQ(alpha(tr_->loadingText), 0);
  // The next close brings the mascot back.
  tr_->Close("Next", 0, ScreenTransititon::NORMAL);
  EXPECT_TRUE(tr_->minion->activeSelf());
  EXPECT_FALSE(tr_->anykeyText->activeSelf());
}

class ExpoTimerTest : public TransitionTest {
 protected:
  // EXPOMODE is static and outlives the fixture, so the destructor clears it; left on, it would
  // carry over into later tests of the same process.
  ExpoTimerTest() { Constant::EXPOMODE = true; }
  ~ExpoTimerTest() override { Constant::EXPOMODE = false; }
};

TEST_F(ExpoTimerTest, AHeldKeyOrAHowToCloseKeepsTheTimerFull) {
  Seconds(10);
  // The timer counts down in seconds from WAITTIME; 0.05 allows three frames of slack at 60 frames
  // per second.
  EXPECT_NEAR(tr_->timer, ScreenTransititon::WAITTIME - 10, 0.05f);
  input_->SetKey(engine::Key::Right, true);
  Seconds(10);
  // A held key does more than pause the countdown: the ten seconds already lost are given back.
  EXPECT_NEAR(tr_->timer, ScreenTransititon::WAITTIME, 0.05f);
  input_->SetKey(engine::Key::Right, false);
  // The 100 s delay outlasts the 40 s wait, so this close is still pending at the end, and
  // pendingScene would show if another close had taken its place.
  tr_->Close("First", 100, ScreenTransititon::HOWTO);
  Seconds(40);
  EXPECT_NEAR(tr_->timer, ScreenTransititon::WAITTIME, 0.05f);
  EXPECT_EQ(tr_->pendingScene, "First") << "no return to the title while the players read the board";
}

// The cover's captions read their words every frame; their size and
// direction follow both the words and the language, whichever changes.
TEST_F(TransitionTest, ACaptionShrinksToItsPlateForItsWordsAndLanguage) {
  std::string words;
  engine::GameObject* o = rt_.CreateObject("Caption");
  auto& text = o->AddComponent<engine::Text>();
  auto& caption = o->AddComponent<CaptionText>();
  // The lambda keeps a reference to words, so assigning the string changes what the caption reads
  // in the next frame; no frame may run once this body has returned.
  caption.read = [&words](const TextData&) { return words; };
  const std::string longWords(40, 'A');
  std::string cjk;
  for (int i = 0; i < 20; ++i) cjk += "\u30ED";  // 20 characters, 60 bytes
  struct Case {
    const char* language;
    std::string words;
    // The size is 340 divided by the character count times a width share, 1 in Japanese and 0.62
    // in English and Arabic, and at most 38. Forty letters give 340 / 24.8, about 13.7, in English
    // but 8.5 in Japanese, while LOADING would reach about 78 and stays at 38. Characters count,
    // not bytes: 20 of them give 17 in Japanese, where 60 would give under 6. Empty words give 38
    // as well.
    float fontSize;
    bool rightToLeft;
  } cases[] = {
      {TextData::ENGLISH, "LOADING", 38, false},
      {TextData::ENGLISH, longWords, 340 / (40 * 0.62f), false},
      {TextData::JAPAN, longWords, 340 / 40.f, false},
      {TextData::JAPAN, cjk, 340 / 20.f, false},
      {TextData::ARABIC, cjk, 340 / (20 * 0.62f), true},
      {TextData::ARABIC, "", 38, true},
      {TextData::ENGLISH, longWords, 340 / (40 * 0.62f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.words.size()) + " bytes");
    // Some cases change only the words and others only the language, so a caption that refits on
    // just one of the two would fail.
    if (TextData::instance->language() != c.language) {
      SaveData::instance->data.language = c.language;
      TextData::instance->LoadTextData();
    }
    words = c.words;
    Frames(1);
    EXPECT_EQ(text.text, c.words);
    EXPECT_FLOAT_EQ(text.fontSize, c.fontSize);
    EXPECT_EQ(text.rightToLeft, c.rightToLeft);
  }
  SaveData::instance->data.language = TextData::ENGLISH;
  TextData::instance->LoadTextData();
}

}  // namespace
}  // namespace transition_test
