#include "extras/Opening.h"

#include <gtest/gtest.h>

#include "app/SceneList.h"
#include "data/GameData.h"
#include "persist/SaveData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class OpeningTest : public testing_support::GameTest {
 protected:
  OpeningTest() {
    RegisterScenes(rt_);
    for (const char* next : {"Title", "SelectLanguageFirst"})
      rt_.scenes().Register(next, [this, next](engine::Runtime&) { reached_ = next; });
  }
  std::string reached_;
};

TEST_F(OpeningTest, AFreshInstallGoesStraightToTheTitle) {
  rt_.scenes().LoadNow("Splash");
  Frames(150);
  EXPECT_EQ(reached_, "Title");
  ASSERT_NE(SaveData::instance, nullptr);
  EXPECT_TRUE(SaveData::instance->dataLoaded);
  EXPECT_FALSE(GameData::instance->isFirstintro);
}

TEST_F(OpeningTest, AfterAResetTheFirstRunLanguageScreenComes) {
  store_->SetInt("firstboot", 0);
  rt_.scenes().LoadNow("Splash");
  Frames(150);
  EXPECT_EQ(reached_, "SelectLanguageFirst");
}

TEST_F(OpeningTest, ComingBackDoesNotReloadTheRecord) {
  rt_.scenes().LoadNow("Splash");
  Frames(150);
  SaveData::instance->data.volBgm = 0.25f;  // changed in memory, not saved
  GameData::instance->isAttractMode = true;
  rt_.scenes().LoadNow("Opening");
  Frames(150);
  EXPECT_EQ(SaveData::instance->data.volBgm, 0.25f);
  EXPECT_FALSE(GameData::instance->isAttractMode);
  EXPECT_EQ(reached_, "Title");
}

}  // namespace
