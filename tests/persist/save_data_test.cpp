/*
 * Exercises the saved record against a real preference store: what Load makes of missing, odd or
 * unknown values, what Save and ResetData write, and what lasts into a new run. Two sets of
 * starting values are kept apart, those Load falls back on when a key is missing and those
 * InitData and ResetData put in place. The tests change the record through save_->data and look at
 * the store directly, reopening it where a restart matters.
 */
#include "persist/SaveData.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "persist/TextData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class SaveDataTest : public testing_support::GameTest {
 protected:
  SaveDataTest() {
    rt_.CreateObject("GameData")->AddComponent<GameData>();
    rt_.CreateObject("TextData")->AddComponent<TextData>();
    save_ = &rt_.CreateObject("SaveData")->AddComponent<SaveData>();
  }
  SaveData* save_;
};

TEST_F(SaveDataTest, FreshInstallReadsTheDefaults) {
  save_->Load();
  const SaveObject& d = save_->data;
  EXPECT_TRUE(d.firstBoot);
  EXPECT_EQ(d.volBgm, 1.f);
  EXPECT_EQ(d.volSfx, 1.f);
  EXPECT_FALSE(d.rumbleOn);
  EXPECT_EQ(d.language, "en");
  EXPECT_EQ(d.charWin, std::vector<bool>(10, false));  // KORVAN has no entry
  // The gallery list is sized from the game data, which is why the fixture creates GameData as
  // well.
  EXPECT_EQ(d.galleryStats.size(), static_cast<size_t>(GameData::instance->data.totalGallery));
  EXPECT_EQ(d.currentResolutionIndex, -1);
  EXPECT_TRUE(d.isFullScreen);
}

TEST_F(SaveDataTest, ClearingTheSaveWritesTheResetValues) {
  save_->Load();
  // One win is stored first, so that the clearing has something to overwrite.
  save_->data.charWin[3] = true;
  save_->Save();
  save_->ResetData();
  const engine::PreferenceStore& s = *store_;
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(s.GetInt("firstboot", -1), 0);
  EXPECT_EQ(s.GetFloat("volBgm"), 0.5f);
  EXPECT_EQ(s.GetFloat("volSfx"), 0.7f);
  EXPECT_EQ(s.GetInt("rumbleOn"), 1);
  EXPECT_EQ(s.GetString("language"), "en");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.GetInt("charWin_" + std::to_string(i), -1), 0) << i;
  EXPECT_FALSE(s.HasKey("charWin_10"));
}

TEST_F(SaveDataTest, RecordSurvivesARestartButNotTheRunOnlyFields) {
  save_->Load();
  save_->data.volSfx = 0.3f;
  save_->data.rumbleOn = true;
  save_->data.language = "de";
  save_->data.charWin[9] = true;
  save_->data.galleryStats[0] = 2;
  save_->data.currentResolutionIndex = 0;
  save_->data.isFullScreen = false;
  save_->Save();
  OpenStore();  // a new run on the same file
  save_->Load();
  const SaveObject& d = save_->data;
  EXPECT_EQ(d.volSfx, 0.3f);
  EXPECT_TRUE(d.rumbleOn);
  EXPECT_EQ(d.language, "de");
  EXPECT_TRUE(d.charWin[9]);
  // The gallery state and the full-screen flag were changed before Save, yet they come back as 0
  // and true: this record does not carry them over.
  EXPECT_EQ(d.galleryStats[0], 0);
  EXPECT_TRUE(d.isFullScreen);
}

TEST_F(SaveDataTest, OnlyAStoredOneCountsAsTrue) {
  // Flags are stored as integers and only an exact 1 is true. The 2 here and the 7 below read as
  // false.
  store_->SetInt("rumbleOn", 2);
  store_->SetInt("charWin_0", 1);
  store_->SetInt("charWin_1", 7);
  save_->Load();
  EXPECT_FALSE(save_->data.rumbleOn);
  EXPECT_TRUE(save_->data.charWin[0]);
  EXPECT_FALSE(save_->data.charWin[1]);
}

TEST_F(SaveDataTest, AnUnknownLanguageCodeNeverReachesAPath) {
  // A path, an unlisted code, an empty one and a known code in the wrong case all fall back to
  // English, and the texts still load.
  for (const char* bad : {"../../etc/passwd", "xx", "", "EN"}) {
    store_->SetString("language", bad);
    save_->Load();
    EXPECT_EQ(save_->data.language, "en") << bad;
    EXPECT_EQ(TextData::instance->language(), "en");
    EXPECT_FALSE(TextData::instance->data.title.empty());
  }
}

TEST_F(SaveDataTest, UnlockAllKeepsViewedPictures) {
  save_->Load();
  // A picture's state is 0 locked, 1 unlocked, 2 viewed. Unlocking raises 0 to 1 but must not
  // lower 2.
  save_->data.galleryStats[0] = 2;
  save_->UnlockAll();
  EXPECT_EQ(save_->data.galleryStats[0], 2);
  EXPECT_EQ(save_->data.galleryStats[1], 1);
  // UnlockAll stores its result itself, without a call to Save.
  EXPECT_EQ(store_->GetInt("charWin_0"), 1);
}

TEST_F(SaveDataTest, InitDataWritesNothing) {
  // The reset values go into memory only. ResetData is the call that also stores them.
  save_->InitData();
  EXPECT_FALSE(store_->HasKey("firstboot"));
  EXPECT_EQ(save_->data.volBgm, 0.5f);
  EXPECT_TRUE(save_->data.rumbleOn);
}

}  // namespace
