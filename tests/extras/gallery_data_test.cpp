/*
 * Checks how arcade wins turn into picture states and how the picture list loads in each language.
 * The unlock tests set charWin in the save data, call checkUnlock and read the result from
 * galleryStats, where 0 is locked, 1 new and 2 seen. Load starts the states over, so they have to
 * be sized to the list again before the next check. The language test replaces the fixture's small
 * list with the shipped ones.
 */
#include "persist/GalleryData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "persist/AchievementManager.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

// Builds just the managers that unlocking needs, without a scene, and puts four pictures with
// known tags in place of a shipped list.
class GalleryDataTest : public testing_support::GameTest {
 protected:
  GalleryDataTest() {
    rt_.CreateObject("GameData")->AddComponent<GameData>();
    achievements_ = &rt_.CreateObject("AchievementManager")->AddComponent<AchievementManager>();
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
    // One state per picture, in the order of the list above.
    save_->data.galleryStats.assign(4, GalleryData::LOCKED);
  }
  bool patron() const { return achievements_->s_Achievement[static_cast<size_t>(AchieveList::PATRON_ARTS)].achieved; }
  SaveData* save_;
  GalleryData* gallery_;
  AchievementManager* achievements_;
};

TEST_F(GalleryDataTest, ArcadeWinsUnlockPicturesByTheirTags) {
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{0, 0, 0, 0}));
  save_->data.charWin[0] = true;  // ORLAN finished the ladder
  gallery_->checkUnlock();
  // One win satisfies ANY and ORLAN. Picture 2 also names PELKA, and a picture needs the wins of
  // all its tags, so it waits for charWin[1].
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{1, 1, 0, 0}));
  save_->data.galleryStats[1] = GalleryData::SEEN;
  save_->data.charWin[1] = true;
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{1, 2, 1, 0}));  // seen stays seen
  EXPECT_EQ(store_->GetInt("charWin_1"), 1);  // and the record is saved
}

TEST_F(GalleryDataTest, AViewedPictureStaysSeenAndTheLastUnlockReportsTheFullGallery) {
  save_->data.charWin[9] = true;  // FELISE: the ANY picture and her own
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{1, 0, 0, 1}));
  save_->data.galleryStats[0] = GalleryData::SEEN;
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats[0], GalleryData::SEEN);
  EXPECT_FALSE(patron());
  // With these two wins no picture is locked any more, which is what earns the achievement; new
  // and seen pictures count alike.
  save_->data.charWin[0] = save_->data.charWin[1] = true;
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{2, 1, 1, 1}));
  EXPECT_TRUE(patron());
}

TEST_F(GalleryDataTest, PictureStatesRestartLockedWithEveryRun) {
  save_->data.charWin[0] = true;
  gallery_->checkUnlock();
  save_->data.galleryStats[1] = GalleryData::SEEN;
  save_->Load();  // a new run reads the record afresh: the wins are kept, the states are not
  EXPECT_TRUE(save_->data.charWin[0]);
  for (int s : save_->data.galleryStats) EXPECT_EQ(s, GalleryData::LOCKED);
  // Whatever length Load left, resize fills up with zeros, which is the locked state.
  save_->data.galleryStats.resize(4);
  gallery_->checkUnlock();
  EXPECT_EQ(save_->data.galleryStats, (std::vector<int>{1, 1, 0, 0}));
}

// Checked against each file itself, and on titles that English does not share.
TEST_F(GalleryDataTest, TheShippedListLoadsInTheSavedLanguage) {
  // Copies the titles out, because the next load replaces the list they came from.
  auto titles = [&](const std::string& code) {
    save_->data.language = code;
    gallery_->loadGalleryData();
    std::vector<std::string> out;
    for (const GalleryProperties& p : gallery_->data.gallery) out.push_back(p.title);
    return out;
  };
  for (const char* code : TextData::kLanguages) {
    SCOPED_TRACE(code);
    const nlohmann::json file = testing_support::ShippedJson(std::string("GameData/Text/gallery_data_") + code + ".json");
    std::vector<std::string> shipped;
    for (const auto& p : file["gallery"]) shipped.push_back(p["title"]);
    EXPECT_EQ(titles(code), shipped);
    // The list must also be as long as the count in the game data.
    EXPECT_EQ(gallery_->data.gallery.size(), static_cast<size_t>(GameData::instance->data.totalGallery));
  }
  const std::vector<std::string> english = titles("en");
  ASSERT_FALSE(english.empty());
  EXPECT_NE(titles("de")[0], english[0]);
  EXPECT_NE(titles("jp")[0], english[0]);
}

}  // namespace
