#include "persist/GalleryData.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class GalleryDataTest : public testing_support::GameTest {
 protected:
  GalleryDataTest() {
    rt_.CreateObject("GameData")->AddComponent<GameData>();
    rt_.CreateObject("TextData")->AddComponent<TextData>();
    save_ = &rt_.CreateObject("SaveData")->AddComponent<SaveData>();
    gallery_ = &rt_.CreateObject("GalleryData")->AddComponent<GalleryData>();
    save_->Load();
    gallery_->data.gallery = {
        {0, "any", "a", {"ANY"}},
        {1, "orlan", "a", {"ORLAN"}},
        {2, "rivals", "a", {"ORLAN", "PELKA"}},
        {3, "felise", "a", {"FELISE"}},
    };
    save_->data.galleryStats.assign(4, GalleryData::LOCKED);
  }
  SaveData* save_;
  GalleryData* gallery_;
};

TEST_F(GalleryDataTest, ArcadeWinsUnlockPicturesByTheirTags) {
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{0, 0, 0, 0}));
  save_->data.charWin[0] = true;  // ORLAN finished the ladder
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{1, 1, 0, 0}));
  save_->data.galleryStats[1] = GalleryData::SEEN;
  save_->data.charWin[1] = true;
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{1, 2, 1, 0}));  // seen stays seen
  EXPECT_EQ(store_->GetInt("charWin_1"), 1);  // and the record is saved
}

TEST_F(GalleryDataTest, TheShippedListLoadsInTheSavedLanguage) {
  save_->data.language = "de";
  gallery_->loadGalleryData();
  EXPECT_EQ(gallery_->data.gallery.size(), static_cast<size_t>(GameData::instance->data.totalGallery));
}

}  // namespace
