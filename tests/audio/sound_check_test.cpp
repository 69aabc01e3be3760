/*
 * Runs CheckSoundFiles on the shipped assets, which must give no lines, and on small temporary
 * resource folders, where the exact lines it reports are compared. The folder under test is picked
 * through the resource root, which is shared by the whole process, so each test sets it before
 * checking and the fixture puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/SoundCheck.h"
#include "engine/res/Resources.h"
#include "tests/support/TempDir.h"

using namespace tumbleberry;
using testing_support::TempDir;

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SoundCheckTest : public ::testing::Test {
 protected:
  // Tests that run later in this process read the shipped assets through the same root. This body
  // runs before dir_ is destroyed, so the root never points at a deleted folder.
  ~SoundCheckTest() override { engine::Resources::SetRoot(TB_SOURCE_ASSETS); }
  // A resource folder with only the sound list (edited) and the given files.
  void Folder(const std::function<void(nlohmann::json&)>& edit, const std::vector<std::string>& files) {
    // Read straight from the source assets, so the list is the shipped one wherever the root
    // points at the moment.
    std::ifstream in(std::string(TB_SOURCE_ASSETS) + "/sounds/sound_list.json");
    nlohmann::json list = nlohmann::json::parse(in);
    if (edit) edit(list);
    dir_.Write("sounds/sound_list.json", list.dump());
    // One byte is enough content: the check looks for the file's presence and does not need a
    // playable sound.
    for (const std::string& f : files) dir_.Write(f, "x");
    engine::Resources::SetRoot(dir_.str());
  }
  TempDir dir_;
};

TEST_F(SoundCheckTest, ShippedSoundsAreComplete) {
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  std::vector<std::string> out;
  CheckSoundFiles(out);
  EXPECT_TRUE(out.empty()) << out.front();
}

TEST_F(SoundCheckTest, ReportsEveryRequestedSoundThatIsMissing) {
  // Three different extensions on purpose: requests name a sound without one, and each of these
  // files must satisfy its request.
  Folder(nullptr, {"sounds/bgm/menu.ogg", "sounds/sfx/goal hit 1.wav", "sounds/bgm/char select.mid"});
  std::vector<std::string> out;
  CheckSoundFiles(out);
  // From the sound manager, the loaders of both styles and the sound list.
  for (const char* line : {"sounds/bgm/story epilogue: missing", "sounds/voice/credits: missing",
                           "sounds/bgm character/final bgm/VNTR - Korvan FAST: missing",
                           "sounds/bgm character/bgm chiptune/VNTR - Mipsy FAST CHIP: missing",
                           "sounds/sfx/goal hit 2: missing", "sounds/bgm/opening: missing"})
    EXPECT_TRUE(Has(out, line)) << line;
  for (const char* found : {"sounds/bgm/menu: missing", "sounds/sfx/goal hit 1: missing",
                            "sounds/bgm/char select: missing"})
    EXPECT_FALSE(Has(out, found)) << found;
  EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
  // Finds neighbouring equals only, so it proves there are no duplicates because the list is
  // sorted.
  EXPECT_EQ(std::adjacent_find(out.begin(), out.end()), out.end());
  // Every shipped file but the three present is requested by someone.
  nlohmann::json list = nlohmann::json::parse(dir_.Read("sounds/sound_list.json"));
  EXPECT_EQ(out.size(), list.at("sounds").size() - 3);
}

TEST_F(SoundCheckTest, SoundListProblems) {
  Folder([](nlohmann::json& list) { list["fields"]["Evil.path"] = "../../../etc/passwd"; }, {});
  std::vector<std::string> out;
  CheckSoundFiles(out);
  // An unsafe path is never looked up outside the folder: it is just missing.
  EXPECT_TRUE(Has(out, "../../../etc/passwd: missing"));

  std::filesystem::remove(dir_ / "sounds/sound_list.json");
  // Emptied before each step, so that a line left from the previous one cannot satisfy Has.
  out.clear();
  CheckSoundFiles(out);
  EXPECT_TRUE(Has(out, "sounds/sound_list.json: file not found"));
  EXPECT_TRUE(Has(out, "sounds/bgm/menu: missing"));  // the game's own requests still checked

  // Five characters, so the input ends at column 6.
  dir_.Write("sounds/sound_list.json", "[1, 2");
  out.clear();
  CheckSoundFiles(out);
  EXPECT_TRUE(Has(out, "sounds/sound_list.json: parse error at line 1, column 6: "
                       "syntax error while parsing array - unexpected end of input; expected ']'"))
      << testing::PrintToString(out);
  // Valid JSON this time, so it gets past the parser and fails on its type.
  dir_.Write("sounds/sound_list.json", "[1, 2]");
  out.clear();
  CheckSoundFiles(out);
  EXPECT_TRUE(Has(out, "sounds/sound_list.json: not a JSON object"));
}

}  // namespace
