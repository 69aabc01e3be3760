// The shipped pictures behind the gallery and the credits: one finished
// picture and one thumbnail for every entry the game data counts, and both
// studio logos.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/render/ArtManifest.h"
#include "extras/CreditData.h"
#include "tests/support/GameFixture.h"

namespace {

class ShippedArt : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(TB_SOURCE_ASSETS) + "/art/manifest.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    ASSERT_TRUE(manifest_.Parse(text.str(), std::string(TB_SOURCE_ASSETS) + "/art", error)) << error;
  }
  // The sprite of that name, or nullptr with a failure that names it.
  const engine::SpriteInfo* Find(const std::string& name) {
    int i = manifest_.FindSprite(name);
    EXPECT_GE(i, 0) << name << " is not in the art catalogue";
    if (i < 0) return nullptr;
    const engine::SpriteInfo& s = manifest_.sprite(i);
    EXPECT_TRUE(s.ui) << name;
    EXPECT_TRUE(std::filesystem::exists(s.path)) << name << ": " << s.path;
    return &s;
  }
  engine::ArtManifest manifest_;
};

TEST_F(ShippedArt, EveryGalleryEntryHasItsOwnPictureAndAThumbnailOfIt) {
  int total = testing_support::ShippedJson("GameData/game_data.json")["totalGallery"].get<int>();
  ASSERT_GT(total, 0);
  std::set<std::string> files;
  for (int i = 0; i < total; ++i) {
    SCOPED_TRACE("picture " + std::to_string(i));
    const engine::SpriteInfo* full = Find("gallery_" + std::to_string(i));
    const engine::SpriteInfo* thumb = Find("gallery_thumb_" + std::to_string(i));
    if (!full || !thumb) continue;
    // The viewer lays the picture out on a 480 x 270 plan; the grid shows the same picture smaller.
    EXPECT_EQ(full->size.x, 480);
    EXPECT_EQ(full->size.y, 270);
    EXPECT_EQ(thumb->path, full->path);
    EXPECT_FLOAT_EQ(thumb->size.x * 9, thumb->size.y * 16);
    files.insert(full->path);
  }
  EXPECT_EQ(files.size(), static_cast<size_t>(total)) << "no two entries share a picture";
}

TEST_F(ShippedArt, BothStudioLogosAndTheGalleryWidgetsAreThere) {
  tumbleberry::CreditData credits;
  Find(credits.QuillonLogo);
  Find(credits.ParvelLogo);
  for (const char* widget : {"ui_gallery_frame", "ui_gallery_cursor", "ui_gallery_locked", "ui_gallery_new",
                             "ui_gallery_title", "ui_gallery_credit"})
    Find(widget);
}

}  // namespace
