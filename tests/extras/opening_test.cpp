/*
 * Runs the opening from the splash scene and checks which scene follows, what is loaded on the way
 * and how loud the fanfare plays. The fixture registers the game's scenes but replaces the two
 * possible destinations with ones that write their name to reached_. What a test puts in store_
 * must be there before the scene loads, as the record is read from it.
 */
#include "extras/Opening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/SceneList.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/headless/HeadlessAudio.h"
#include "persist/SaveData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class OpeningTest : public testing_support::GameTest {
 protected:
  OpeningTest() {
    RegisterScenes(rt_);
    // Comes after RegisterScenes so that these two take the place of the real scenes.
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
  // A stored 0 is not the same as no entry, which leads to the title.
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

// The fanfare is music: the saved music volume holds for it as for every track.
TEST_F(OpeningTest, TheFanfarePlaysAtTheMusicVolume) {
  auto device = std::make_shared<engine::HeadlessAudio>();
  rt_.AddSystem(std::make_unique<engine::Audio>(device));
  for (float vol : {0.f, 0.4f, 1.f}) {
    SCOPED_TRACE(vol);
    device->ClearEvents();
    store_->SetFloat("volBgm", vol);
    // Makes the next splash read the record again, with the new volume. The first round has no
    // SaveData yet.
    if (SaveData::instance) SaveData::instance->dataLoaded = false;
    rt_.scenes().LoadNow("Splash");
    Frames(20);
    auto fanfare = std::find_if(device->events().begin(), device->events().end(), [](const engine::AudioEvent& e) {
      return e.kind == engine::AudioEvent::Kind::Play && e.clip == "sounds/bgm/opening";
    });
    ASSERT_NE(fanfare, device->events().end());
    EXPECT_FLOAT_EQ(fanfare->volume, vol);
  }
}

}  // namespace
