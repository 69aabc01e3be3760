// The ending: the typewriter, the press rules and the way back to the menu.
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "screens/arcade/StoryImage.h"
#include "tests/screens/arcade/ArcadeFixture.h"

namespace arcade_test {
namespace {

using tumbleberry::Story;

class StoryTest : public ArcadeTest {
 protected:
  // The ending of `fighter` with these lines, from the moment it is told.
  Story& Ending(int fighter, std::vector<std::string> lines) {
    NewRun(fighter);
    tumbleberry::TextData::instance->data.epilogue[static_cast<size_t>(fighter)].texts = std::move(lines);
    Enter("Story", 1.45f);
    return ScreenOf<Story>();
  }
  std::string Shown(Story& s) { return s.textStory->GetComponent<engine::Text>()->text; }
};

TEST_F(StoryTest, TheLineIsTypedOneCharacterEveryThirdStep) {
  Story& s = Ending(7, {"Héllo", "two"});
  EXPECT_TRUE(s.isActive);
  // Five characters at one per 0.06 s, counted in characters, not bytes.
  Seconds(0.2f);
  std::string part = Shown(s);
  EXPECT_GT(part.size(), 0u);
  EXPECT_LT(part.size(), std::string("Héllo").size());
  Seconds(0.3f);
  EXPECT_EQ(Shown(s), "Héllo");
}

// The first press completes the line, the next one moves on; presses closer
// than 0.08 s are one press.
TEST_F(StoryTest, APressCompletesTheLineAndTheNextMovesOn) {
  Story& s = Ending(0, {"A long first line of the ending", "Second"});
  Tap(engine::Key::J);
  EXPECT_EQ(Shown(s), "A long first line of the ending");
  Tap(engine::Key::J);  // 2 frames later: too soon
  EXPECT_EQ(s.storyIdx, 0);
  Seconds(0.1f);
  Tap(engine::Key::J);
  EXPECT_EQ(s.storyIdx, 1);
  EXPECT_EQ(Shown(s), "");
  Seconds(0.5f);
  EXPECT_EQ(Shown(s), "Second");
}

TEST_F(StoryTest, AfterTheLastLineAPressLeavesForTheMainMenu) {
  Story& s = Ending(2, {"Only line"});
  Seconds(1);
  EXPECT_EQ(Shown(s), "Only line");
  Tap(engine::Key::Return);
  EXPECT_FALSE(s.isActive);
  Seconds(0.4f + 1.2f + 0.1f);
  EXPECT_EQ(loads_["MainMenu"], 1);
}

// Arabic is typed from the right; the other languages from the left.
TEST_F(StoryTest, ArabicIsTypedRightAligned) {
  for (const char* language : {"ar", "en"}) {
    SCOPED_TRACE(language);
    tumbleberry::CreatePersistentManagers(rt_);
    tumbleberry::SaveData::instance->data.language = language;
    tumbleberry::TextData::instance->LoadTextData();
    Story& s = Ending(9, {"line"});
    Seconds(0.3f);
    bool right = s.textStory->GetComponent<engine::Text>()->alignment == engine::TextAnchor::UpperRight;
    EXPECT_EQ(right, std::string(language) == "ar");
  }
}

TEST_F(StoryTest, InputBeforeTheTellingStartsIsIgnored) {
  NewRun(1);
  Enter("Story", 0.5f);
  Story& s = ScreenOf<Story>();
  Tap(engine::Key::K);
  Seconds(1);
  EXPECT_EQ(s.storyIdx, 0);
  EXPECT_TRUE(s.isActive);
}

// The fighter stands on the background's bottom edge and drifts 5 units in
// 12 s, from where its own picture leaves it room.
TEST_F(StoryTest, ThePictureSharesTheBottomEdgeAndDrifts) {
  Story& s = Ending(0, {"x"});
  tumbleberry::StoryImage* img = s.storyImage.get();
  ASSERT_NE(img, nullptr);
  EXPECT_FLOAT_EQ(img->frontObjY, (24 - 27) / 2.f * tumbleberry::StoryImage::UNIT);
  Seconds(12.1f);
  EXPECT_NEAR(img->frontObj->transform().localPosition.x, 10 * tumbleberry::StoryImage::UNIT, 0.5f);
}

}  // namespace
}  // namespace arcade_test
