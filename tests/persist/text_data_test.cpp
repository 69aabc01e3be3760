/*
 * Checks that the saved language decides which texts, fonts and text sizes TextData hands out. The
 * fixture puts a SaveData and a TextData component into the runtime, and In() writes a code to the
 * save, reloads the texts and returns the same TextData. The tests then compare its fields with a
 * table per language, with expected counts, or with the shipped JSON read directly. Because that
 * one object is reloaded in place, texts of an earlier language have to be copied before the next
 * In().
 */
#include "persist/TextData.h"

#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "persist/SaveData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class TextDataTest : public testing_support::GameTest {
 protected:
  TextDataTest() {
    save_ = &rt_.CreateObject("SaveData")->AddComponent<SaveData>();
    text_ = &rt_.CreateObject("TextData")->AddComponent<TextData>();
  }
  TextData& In(const std::string& code) {
    // LoadTextData takes no argument, so the code must be in the save before the call for the load
    // to follow it.
    save_->data.language = code;
    text_->LoadTextData();
    return *text_;
  }
  SaveData* save_;
  TextData* text_;
};

struct LanguageCase {
  const char* code;
  const char* font;
  const char* storyFont;
  int big, bigOutline, smallOutline;
  int six, five;  // CustomTxtSize(1, 2, 3, 4, 5, 6) and CustomTxtSize(1, 2, 3, 4, 5)
};

TEST_F(TextDataTest, FontsAndSizesPerLanguage) {
  TextData& t = *text_;
  // The font pointers borrow from strings inside t, so those strings must not be reassigned while
  // the table is in use. The last two columns tell which argument is picked: "ar" takes the third
  // and gives 3, while "th" takes the sixth, or the second when the sixth is left out.
  const LanguageCase cases[] = {
      {"en", t.normal.c_str(), t.storyFont.c_str(), 200, 20, 10, 1, 1},
      {"id", t.normal.c_str(), t.storyFont.c_str(), 200, 20, 10, 1, 1},
      {"jt", t.normal.c_str(), t.storyFont.c_str(), 200, 20, 10, 1, 1},
      {"jp", t.special.c_str(), t.specialStory.c_str(), 150, 9, 7, 2, 2},
      {"ch", t.simplifiedchinese.c_str(), t.simplifiedchinese.c_str(), 150, 9, 7, 2, 2},
      {"ko", t.korean.c_str(), t.korean.c_str(), 150, 9, 7, 4, 4},
      {"th", t.thai.c_str(), t.thai.c_str(), 180, 9, 7, 6, 2},
      {"ar", t.arabic.c_str(), t.arabic.c_str(), 150, 15, 7, 3, 3},
      {"de", t.normal.c_str(), t.storyFont.c_str(), 170, 17, 8, 5, 5},
      {"es", t.normal.c_str(), t.storyFont.c_str(), 170, 17, 8, 5, 5},
      {"fr", t.normal.c_str(), t.storyFont.c_str(), 170, 17, 8, 5, 5},
  };
  // A language added to kLanguages needs a row above, or the test stops here. This compares
  // counts, not codes.
  ASSERT_EQ(std::size(cases), TextData::kLanguages.size());
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.code);
    In(c.code);
    EXPECT_EQ(t.currentFont, c.font);
    EXPECT_EQ(t.currentStoryFont, c.storyFont);
    EXPECT_EQ(t.TextBigFontSize(), c.big);
    EXPECT_EQ(t.GetBigTextOutlineSize(), c.bigOutline);
    EXPECT_EQ(t.GetSmallTextOutlineSize(), c.smallOutline);
    EXPECT_EQ(t.CustomTxtSize(1, 2, 3, 4, 5, 6), c.six);
    EXPECT_EQ(t.CustomTxtSize(1, 2, 3, 4, 5), c.five);
  }
}

TEST_F(TextDataTest, EveryShippedLanguageLoadsItsOwnTexts) {
  for (const char* code : TextData::kLanguages) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(engine::Resources::Exists(std::string("GameData/Text/text_data_") + code));
    TextData& t = In(code);
    EXPECT_EQ(t.language(), code);
    EXPECT_EQ(t.data.stage.size(), 7u);
    EXPECT_EQ(t.data.winQuote.size(), 11u);
    EXPECT_EQ(t.charData.character.size(), 11u);
    EXPECT_FALSE(t.data.title.empty());
  }
}

// Each file kind in the saved language, checked against the file itself, on
// texts that English does not share.
TEST_F(TextDataTest, BothFilesAreReadInTheSavedLanguage) {
  using testing_support::ShippedJson;
  for (const char* code : TextData::kLanguages) {
    SCOPED_TRACE(code);
    const std::string suffix = std::string("_") + code + ".json";
    nlohmann::json main = ShippedJson("GameData/Text/text_data" + suffix);
    nlohmann::json chars = ShippedJson("GameData/Text/character" + suffix);
    TextData& t = In(code);
    EXPECT_EQ(t.data.title, main["title"]);
    EXPECT_EQ(t.data.stage[0], main["stage"][0]);
    EXPECT_EQ(t.charData.power, chars["power"]);
    ASSERT_FALSE(t.charData.character.empty());
    EXPECT_EQ(t.charData.character[0].ultraName, chars["character"][0]["ultraName"]);
  }
  // These are copies because the In() calls below overwrite the same TextData. Declarators run in
  // order, so the English load is done before power is read.
  const std::string englishTitle = In("en").data.title, englishPower = text_->charData.power;
  const std::string englishUltra = text_->charData.character[0].ultraName;
  for (const char* code : {"de", "jp"}) {
    SCOPED_TRACE(code);
    TextData& t = In(code);
    EXPECT_NE(t.data.title, englishTitle);
    EXPECT_NE(t.charData.power, englishPower);
    EXPECT_NE(t.charData.character[0].ultraName, englishUltra);
  }
}

TEST_F(TextDataTest, EnglishIsComplete) {
  TextData& t = In("en");
  EXPECT_EQ(t.data.selectBGM.size(), 2u);
  EXPECT_EQ(t.data.button.size(), 6u);
  EXPECT_EQ(t.charData.character[0].name, "Orlan");
}

}  // namespace
