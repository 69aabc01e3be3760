// Every menu screen's button-hint ribbon writes its words in one face, the
// story face of the language, whichever screen built it.
#include <gtest/gtest.h>

#include "app/SceneList.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "tests/support/GameFixture.h"
#include "ui/BlackRibbon.h"

using namespace tumbleberry;

namespace {

class HintRibbonFaceTest : public testing_support::GameTest {
 protected:
  HintRibbonFaceTest() { RegisterScenes(rt_); }
};

TEST_F(HintRibbonFaceTest, EveryMenuScreenUsesTheStoryFace) {
  for (const char* scene :
       {"MainMenu", "Options", "BattleSettings", "TeamSelect", "StageSelect", "CharSelect", "Gallery"}) {
    SCOPED_TRACE(scene);
    rt_.scenes().LoadNow(scene);
    Frames(90);
    BlackRibbon* ribbon = rt_.FindObjectOfType<BlackRibbon>();
    ASSERT_NE(ribbon, nullptr);
    ASSERT_NE(TextData::instance, nullptr);
    ASSERT_FALSE(ribbon->texts.empty());
    for (auto& ref : ribbon->texts) {
      engine::Text* t = ref.get();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->font, TextData::instance->currentStoryFont) << t->text;
    }
  }
}

}  // namespace
