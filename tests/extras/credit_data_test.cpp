// The credits screen built as the game builds it, on small credits files of
// its own, watched frame by frame: what comes fully into view, in which
// colour and font, and what a press does at each moment.
#include "extras/CreditData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "screens/front/BootScene.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

// Three sections; the first has two credits, the first credit two lines.
const char* kThreeSections = R"({
  "developtext": "Made by Us", "publishtext": "Brought by Them",
  "studiotext": [
    {"studio": "FIRST", "credit": [{"title": "Role1", "text": ["A", "B"]}, {"title": "Role2", "text": ["C"]}]},
    {"studio": "SECOND", "credit": [{"title": "Role3", "text": ["D"]}]},
    {"studio": "LAST", "credit": [{"title": "Team", "text": ["E"]}]}
  ]})";
// The one section is both first and last, and its single credit has two lines, so going from A to
// B must leave the heading and the role alone.
const char* kOneSection = R"({
  "developtext": "Made by Us", "publishtext": "Brought by Them",
  "studiotext": [{"studio": "ONLY", "credit": [{"title": "Role", "text": ["A", "B"]}]}]})";

// Open starts the credits scene on a chosen file, Run, Step and Press move it forward, and Watch
// notes after each frame what has just turned opaque. The tests then read shown_, headingColours_
// and menuAt_.
class CreditsTest : public testing_support::GameTest {
 protected:
  CreditsTest() {
    rt_.scenes().Register("Credits", [](engine::Runtime& r) {
      CreatePersistentManagers(r);
      BuildCreditsScene(r);
    });
    // This menu just records when it was built. That happens inside a frame, before frame_ is
    // raised, so menuAt_ holds the number of frames finished by then.
    rt_.scenes().Register("MainMenu", [this](engine::Runtime& r) {
      CreatePersistentManagers(r);
      menuAt_ = frame_;
    });
  }

  // Null credits leave the asset copy's file as it is, even one that an earlier Open of the same
  // test wrote. The language is set after Load has read the record and before the texts and the
  // scene are loaded.
  void Open(const char* credits, const std::string& language = "en") {
    if (credits) assets_.WriteJson("GameData/Text/credits_" + language + ".json", nlohmann::json::parse(credits));
    CreatePersistentManagers(rt_);
    SaveData::instance->Load();
    SaveData::instance->data.language = language;
    TextData::instance->LoadTextData();
    rt_.scenes().LoadNow("Credits");
    Step(1);
  }
  CreditData* screen() { return rt_.FindObjectOfType<CreditData>(); }

  // Runs `seconds` of frames, noting every element that comes fully into view.
  void Run(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Once the menu has replaced the credits there is no CreditData, so frames are still counted but
  // nothing is noted. Open does not reset frame_.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      rt_.Frame(1.f / 60);
      ++frame_;
      if (CreditData* c = screen()) Watch(*c);
    }
  }
  // Uses up one frame with the key down. The game sees the release in the next Step, so a second
  // press needs a frame in between to count as new.
  void Press() {
    input_->SetKey(engine::Key::K, true);
    Step(1);
    input_->SetKey(engine::Key::K, false);
  }
  // Notes an element on the frame it turns opaque, not while it stays so: a heading that holds
  // through A and B is listed once. opaque_ keeps the previous frame's state for 0 logo, 1
  // heading, 2 title, 3 crew.
  void Watch(CreditData& c) {
    auto note = [&](size_t k, float alpha, const std::string& what) {
      bool full = alpha >= 0.999f;
      if (full && !opaque_[k]) shown_.push_back(what);
      opaque_[k] = full;
    };
    if (engine::Image* logo = c.logoHolder.get()) note(0, logo->color.a, logo->sprite);
    if (engine::Text* t = c.studioText.get()) {
      // Has to come before note(1, ...), which updates opaque_[1]; after it this condition could
      // never hold.
      if (t->color.a >= 0.999f && !opaque_[1]) headingColours_.push_back(t->color);
      note(1, t->color.a, "heading " + t->text);
    }
    if (engine::Text* t = c.titleText.get()) note(2, t->color.a, "title " + t->text);
    if (engine::Text* t = c.crewText.get()) note(3, t->color.a, "crew " + t->text);
  }
  // The crew lines in the order they came into view.
  std::vector<std::string> crew() const {
    std::vector<std::string> out;
    // rfind limited to position 0 is a prefix test; "crew A" gives "A".
    for (const std::string& s : shown_)
      if (s.rfind("crew ", 0) == 0) out.push_back(s.substr(5));
    return out;
  }

  testing_support::AssetCopy assets_;
  std::vector<std::string> shown_;
  std::vector<engine::Color> headingColours_;
  bool opaque_[4] = {};
  long frame_ = 0;
  long menuAt_ = -1;
};

TEST_F(CreditsTest, OneSectionPlaysBothLogosThenItsLinesThenReturns) {
  Open(kOneSection);
  Run(16);
  EXPECT_EQ(shown_, (std::vector<std::string>{"credits_logo_quillon", "credits_logo_parvel", "heading ONLY",
                                              "title Role", "crew A", "crew B"}))
      << "the second line comes alone: heading and role stay";
  EXPECT_GT(menuAt_, 0);
}

TEST_F(CreditsTest, TheFirstHeadingIsLightBlueAndEveryLaterOneGreen) {
  Open(kThreeSections);
  Run(30);
  EXPECT_EQ(crew(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  // A heading that stays up is sampled once however many lines pass under it, so five lines in
  // three sections give three colours.
  ASSERT_EQ(headingColours_.size(), 3u);
  EXPECT_EQ(headingColours_[0], CreditData::FIRSTHEADING);
  EXPECT_EQ(headingColours_[1], CreditData::LATERHEADING);
  EXPECT_EQ(headingColours_[2], CreditData::LATERHEADING);
  EXPECT_GT(menuAt_, 0) << "back to the menu after the last line";
}

TEST_F(CreditsTest, APressOrATapOnTheFirstLogoBringsTheSecondAtOnce) {
  for (bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tap" : "key");
    shown_.clear();
    Open(kThreeSections);
    Run(1);
    if (tap) {
      input_->SetTouches({{0, {300, 200}, engine::Touch::Began}});
      Step(1);
      input_->SetTouches({{0, {300, 200}, engine::Touch::Ended}});
    } else {
      Press();
    }
    EXPECT_EQ(screen()->logoHolder.get()->sprite, "credits_logo_parvel");
    Run(3);  // the rest of the first logo's time
    // A second crew line here would mean that the sequence moved on again when the first logo's
    // time ran out.
    EXPECT_EQ(crew(), (std::vector<std::string>{"A"})) << "the credits start with the first line";
  }
}

TEST_F(CreditsTest, APressOnTheSecondLogoOrBetweenLinesShowsTheNextLineUnseen) {
  Open(kThreeSections);
  Run(3.5f);  // the second logo, reached without a press
  ASSERT_EQ(screen()->logoHolder.get()->sprite, "credits_logo_parvel");
  Press();
  Run(1);
  EXPECT_EQ(crew(), (std::vector<std::string>{"A"}));
  Press();  // A is on screen: on to B
  Run(1);
  EXPECT_EQ(crew(), (std::vector<std::string>{"A", "B"}));
  Run(1.2f);  // B is fading out and C waits to come
  ASSERT_FALSE(screen()->lineShown());
  // The press has to bring C itself, neither repeating B nor passing on to D.
  Press();
  Run(1);
  EXPECT_EQ(crew(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(CreditsTest, ASecondPressWithinTheThrottleDoesNothing) {
  Open(kThreeSections);
  Run(6);  // A is shown
  ASSERT_EQ(crew(), (std::vector<std::string>{"A"}));
  Press();
  // Five frames here and the one inside Press make 6, or 0.1 s at 60 a second. Had the second
  // press counted, C would follow B.
  Step(5);
  Press();  // 0.1 s later
  Run(1);
  EXPECT_EQ(crew(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(screen()->crewNum, 1);
}

TEST_F(CreditsTest, PauseLeavesAtOnceAndAPressInTheLastSectionHalfASecondLater) {
  Open(kThreeSections);
  Run(1);
  input_->SetKey(engine::Key::Escape, true);
  Step(1);
  input_->SetKey(engine::Key::Escape, false);
  EXPECT_FALSE(screen()->isActive);
  Run(2);
  EXPECT_GT(menuAt_, 0);

  CreditsTest::Open(nullptr);  // again, this time into the last section
  menuAt_ = -1;
  // Long enough to reach the last section unattended, too short to finish it; the two assertions
  // below hold the test to that window.
  Run(16);
  ASSERT_TRUE(screen()->lastSection());
  ASSERT_EQ(menuAt_, -1);
  Press();
  long pressed = frame_;
  EXPECT_FALSE(screen()->isActive);
  Run(2);
  // Half a second, then the cover's move and the load.
  EXPECT_GE(menuAt_ - pressed, 30);
  // 30 frames are the half second; the other 80 leave room for the cover's 72 frames and a few for
  // the load.
  EXPECT_LE(menuAt_ - pressed, 30 + 80);
}

// Each language's own shipped file, and not the English one: German and
// Japanese credits differ from the English ones in their first lines.
TEST_F(CreditsTest, TheShippedCreditsLoadInTheSavedLanguage) {
  // Returns a copy, since the next Open replaces the screen. ASSERT cannot be used in a lambda
  // that returns a value, hence EXPECT and an empty result when the screen is missing.
  auto loaded = [&](const std::string& code) {
    Open(nullptr, code);
    CreditData* c = screen();
    EXPECT_NE(c, nullptr);
    return c ? c->data : CreditTextJSON{};
  };
  for (const char* code : TextData::kLanguages) {
    SCOPED_TRACE(code);
    const nlohmann::json file = testing_support::ShippedJson(std::string("GameData/Text/credits_") + code + ".json");
    CreditTextJSON data = loaded(code);
    EXPECT_EQ(data.developtext, file["developtext"]);
    ASSERT_FALSE(data.studiotext.empty());
    ASSERT_FALSE(data.studiotext[0].credit.empty());
    EXPECT_EQ(data.studiotext[0].credit[0].title, file["studiotext"][0]["credit"][0]["title"]);
  }
  const CreditTextJSON english = loaded("en");
  for (const char* code : {"de", "jp"}) {
    SCOPED_TRACE(code);
    CreditTextJSON data = loaded(code);
    EXPECT_NE(data.developtext, english.developtext);
    ASSERT_FALSE(data.studiotext.empty() || data.studiotext[0].credit.empty());
    EXPECT_NE(data.studiotext[0].credit[0].title, english.studiotext[0].credit[0].title);
  }
}

TEST_F(CreditsTest, TheLastSectionsRoleIsInTheLatinFaceInEveryLanguage) {
  for (const char* code : {"jp", "ar", "en"}) {
    SCOPED_TRACE(code);
    Open(kThreeSections, code);
    Run(6);
    engine::Text* title = screen()->titleText.get();
    EXPECT_EQ(title->font, TextData::instance->currentFont) << "an earlier section";
    EXPECT_FLOAT_EQ(title->fontSize, TextData::instance->TextBigFontSize() * CreditData::TEXTSCALE);
    // Four presses lead from A through B, C and D to E, the last section's line; the half second
    // after each outlasts the throttle.
    for (int i = 0; i < 4; ++i) Press(), Run(0.5f);
    ASSERT_TRUE(screen()->lastSection());
    EXPECT_EQ(title->text, "Team");
    EXPECT_EQ(title->font, TextData::instance->normal);
    // The 200 and 20 do not come from TextData, so the last role has the same size in jp, ar and
    // en.
    EXPECT_FLOAT_EQ(title->fontSize, 200 * CreditData::TEXTSCALE);
    EXPECT_FLOAT_EQ(title->outlineSize, 20 * CreditData::TEXTSCALE);
  }
}

}  // namespace
