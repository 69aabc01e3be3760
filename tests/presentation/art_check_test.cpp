/*
 * Runs CheckArtFiles against the shipped art, against a catalogue with one picture and against a
 * folder with no catalogue, and reads the problem lines it adds to a vector. The root of Resources
 * is shared static state, so the tests that move it to a temporary folder put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "presentation/ArtCheck.h"
#include "tests/support/TempDir.h"

namespace {

using tumbleberry::CheckArtFiles;

TEST(ArtCheck, TheShippedArtHasEverythingTheGameAsksFor) {
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  std::vector<std::string> out;
  CheckArtFiles(out);
  // The message is built only on failure, when out has a first line to show.
  EXPECT_TRUE(out.empty()) << out.front();
}

TEST(ArtCheck, AMissingPictureOrSetIsNamedOnce) {
  testing_support::TempDir dir;
  // A catalogue with one of the pictures and none of the sets.
  dir.Write("art/manifest.json",
            R"({"sprites": {"hud_timer_bg": {"file": "x.svg", "size": [1, 1]}}, "animations": {}})");
  engine::Resources::SetRoot(dir.str());
  std::vector<std::string> out;
  CheckArtFiles(out);
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  auto has = [&](const std::string& line) { return std::count(out.begin(), out.end(), line); };
  EXPECT_EQ(has("art/hud_timer_bg: missing"), 0);
  EXPECT_EQ(has("art/hud_panel_purple: missing"), 1);
  EXPECT_EQ(has("art/vfx_8: missing"), 1);
  EXPECT_EQ(has("art/fighter_korvan_yellow: missing"), 1);
  EXPECT_EQ(has("art/touch_pause_down: missing"), 1);
}

TEST(ArtCheck, AnUnreadableCatalogueIsOneProblem) {
  testing_support::TempDir dir;
  engine::Resources::SetRoot(dir.str());
  std::vector<std::string> out;
  CheckArtFiles(out);
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  // Any other count stops the test, since the next line reads out[0].
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rfind("art/manifest.json: ", 0), 0u);
}

}  // namespace
