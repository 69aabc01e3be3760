/*
 * Checks how a label's outline and drop shadow follow the language. Each test picks the language
 * first, then builds a label with or without a drop shadow, and applies Setting, whose result is
 * read from both the component and the label.
 */
#include "persist/TextComponent.h"

#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class TextComponentTest : public testing_support::GameTest {
 protected:
  TextComponentTest() {
    save_ = &rt_.CreateObject("SaveData")->AddComponent<SaveData>();
    text_ = &rt_.CreateObject("TextData")->AddComponent<TextData>();
  }
  // A text with an outline, and a drop shadow when asked; then its component.
  TextComponent& Make(bool withShadow) {
    engine::GameObject* o = rt_.CreateObject("label");
    auto& t = o->AddComponent<engine::Text>();
    t.outlineSize = 4;
    // The shadow is set before the TextComponent is added, so the component finds it on the label.
    if (withShadow) t.shadowOffset = {3, -3};
    label_ = &t;
    return o->AddComponent<TextComponent>();
  }
  void Language(const char* code) {
    // LoadTextData takes its language from the saved record, so the code is written there first.
    save_->data.language = code;
    text_->LoadTextData();
  }
  SaveData* save_;
  TextData* text_;
  engine::Text* label_ = nullptr;
};

TEST_F(TextComponentTest, SettingSetsTheOutlineAndKeepsTheShadowOutsideChinese) {
  Language("en");
  TextComponent& tc = Make(true);
  // A drop shadow adds one to the count, which is 2 for a label with an outline alone.
  EXPECT_EQ(tc.shadowCount(), 3);
  tc.Setting(true, 9);
  EXPECT_EQ(label_->outlineSize, 9);
  // Outside Chinese the shadow is switched off by setting its offset to 0.
  EXPECT_FALSE(tc.shadowOn());
  EXPECT_EQ(label_->shadowOffset.x, 0);
}

TEST_F(TextComponentTest, ChineseTurnsTheDropShadowOn) {
  Language("ch");
  TextComponent& tc = Make(true);
  tc.Setting(true, 7);
  EXPECT_TRUE(tc.shadowOn());
  // The label's original offset of 3 is back in use.
  EXPECT_EQ(label_->shadowOffset.x, 3);
  EXPECT_EQ(label_->outlineSize, 7);
}

TEST_F(TextComponentTest, ATextWithoutDropShadowNeverGetsOne) {
  Language("ch");
  TextComponent& tc = Make(false);
  EXPECT_EQ(tc.shadowCount(), 2);
  tc.Setting(5);
  // Even an explicit request adds no shadow to a label made without one.
  tc.SetShadow(true);
  EXPECT_FALSE(tc.shadowOn());
  EXPECT_FALSE(label_->hasShadow());
}

}  // namespace
