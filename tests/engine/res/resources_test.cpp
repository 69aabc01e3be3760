/*
 * Checks how resource names without an extension are turned into files under a root folder, and
 * how text and JSON records are loaded through them. Each test gets its own folder tree, with one
 * file placed outside the root to show that names can't lead out of it. The root is shared by the
 * whole process, so the fixture sets it before each test and puts the old one back afterwards.
 * Errors are expected to name files relative to that root.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/res/JsonRecord.h"
#include "engine/res/Resources.h"

namespace {

namespace fs = std::filesystem;

struct Fighter {
  std::string charName;
  float moveSpeed = 0;
};
ENGINE_JSON_FIELDS(Fighter, charName, moveSpeed)

struct Roster {
  std::vector<Fighter> characters;
};
ENGINE_JSON_FIELDS(Roster, characters)

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    base_ = fs::temp_directory_path() /
            ("tb-res-" + std::to_string(getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(base_);
    root_ = base_ / "assets";
    // This also makes the parent folders, which Write() needs because opening a file does not
    // create them. \"dir.json\" is a folder despite its name.
    fs::create_directories(root_ / "GameData" / "dir.json");
    Write("assets/GameData/a.json", R"({"characters": []})");
    Write("assets/GameData/a.txt", "plain a");
    Write("assets/GameData/b.txt", R"({"characters": [{"charName": "B"}]})");
    Write("assets/GameData/empty.json", "");
    Write("assets/GameData/bad.json", "{\n  \"characters\": [,]\n}");
    Write("assets/GameData/typed.json",
          R"({"characters": [{"moveSpeed": 1}, {"moveSpeed": 2}, {"moveSpeed": "fast"}]})");
    // Lies beside the root, not in it, so \"../secret\" would find it if it were followed.
    Write("secret.json", R"({"characters": [{"charName": "outside"}]})");
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(root_.string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot_);
    fs::remove_all(base_);
  }
  void Write(const std::string& rel, const std::string& text) {
    // Binary mode keeps the bytes as given, and the temporary stream closes the file at the end of
    // the statement.
    std::ofstream(base_ / rel, std::ios::binary) << text;
  }

  fs::path base_, root_;
  std::string previousRoot_;
};

TEST_F(ResourcesTest, FindTriesExtensionsInOrder) {
  const std::string g = (root_ / "GameData").string();
  // \"a\" exists with both extensions, so the result shows the order: .json first by default, and
  // .txt first when the caller's list says so.
  EXPECT_EQ(engine::Resources::Find("GameData/a"), g + "/a.json");
  EXPECT_EQ(engine::Resources::Find("GameData/a", {".txt", ".json"}), g + "/a.txt");
  EXPECT_EQ(engine::Resources::Find("GameData/b"), g + "/b.txt");
  EXPECT_EQ(engine::Resources::Find("GameData/b", {".json"}), "");
  EXPECT_EQ(engine::Resources::Find("GameData/c"), "");
  EXPECT_EQ(engine::Resources::Find("GameData/dir"), "") << "a folder is not a resource";
  EXPECT_TRUE(engine::Resources::Exists("GameData/a"));
  EXPECT_FALSE(engine::Resources::Exists("GameData/c"));
}

TEST_F(ResourcesTest, UnsafePathsAreRejected) {
  // Each of these would reach a real file if it were followed.
  const std::string absolute = (base_ / "secret").string();
  // Names are judged by their form, not by where they end up: \"GameData/../GameData/a\" stays
  // inside the root and is still refused. The explicit length of 12 keeps the zero byte inside the
  // string; without it the name would end there and be the valid \"GameData/a\".
  const std::string cases[] = {
      "../secret", "GameData/../../secret", "GameData/../GameData/a", absolute, "GameData\\a",
      std::string("GameData/a\0.x", 12), "", "./GameData/a", "GameData//a", "GameData/a/",
  };
  for (const std::string& path : cases) {
    EXPECT_EQ(engine::Resources::Find(path), "") << path;
    EXPECT_FALSE(engine::Resources::LoadText(path).has_value()) << path;
    Roster r;
    std::string error;
    EXPECT_FALSE(engine::LoadRecord(path, r, error)) << path;
  }
  // The name is valid here, but an extension with path parts in it finds nothing.
  EXPECT_EQ(engine::Resources::Find("GameData/a", {"/../../secret.json"}), "");
}

TEST_F(ResourcesTest, LoadTextReadsWholeFiles) {
  EXPECT_EQ(engine::Resources::LoadText("GameData/a"), R"({"characters": []})");
  EXPECT_EQ(engine::Resources::LoadText("GameData/b"), R"({"characters": [{"charName": "B"}]})");
  // An empty file is a value, the empty string, while a missing one is no value at all.
  EXPECT_EQ(engine::Resources::LoadText("GameData/empty"), "");
  EXPECT_EQ(engine::Resources::LoadText("GameData/missing"), std::nullopt);
}

TEST_F(ResourcesTest, LoadRecordErrorsNameTheFileAndKey) {
  struct Case {
    const char* path;
    const char* error;  // a prefix
  };
  // A missing file is named with .json, the first extension tried, while a refused path is
  // repeated as it was given. The third character comes first in \"bad\": its comma at column 18
  // stands where a value or the closing bracket must be.
  const Case cases[] = {
      {"GameData/missing", "GameData/missing.json: file not found"},
      {"GameData/typed", "GameData/typed.json: characters[2].moveSpeed: expected a number, got a string"},
      {"GameData/bad", "GameData/bad.json: parse error at line 2, column 18: "},
      {"GameData/empty", "GameData/empty.json: parse error at line 1, column 1: "},
      {"../secret", "../secret: not a valid resource path"},
  };
  for (const Case& c : cases) {
    Roster r;
    std::string error;
    EXPECT_FALSE(engine::LoadRecord(c.path, r, error)) << c.path;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.path << " -> " << error;
  }
}

TEST_F(ResourcesTest, LoadRecordFallsBackToTxt) {
  Roster r;
  std::string error;
  ASSERT_TRUE(engine::LoadRecord("GameData/b", r, error)) << error;
  // The count must hold before the first element is read.
  ASSERT_EQ(r.characters.size(), 1u);
  EXPECT_EQ(r.characters[0].charName, "B");
}

TEST_F(ResourcesTest, RootWithTrailingSlashGivesTheSameNames) {
  // The slash must neither double up in the found path nor upset the relative name in the error.
  // TearDown() puts the earlier root back.
  engine::Resources::SetRoot(root_.string() + "/");
  EXPECT_EQ(engine::Resources::Find("GameData/a"), (root_ / "GameData" / "a.json").string());
  Roster r;
  std::string error;
  EXPECT_FALSE(engine::LoadRecord("GameData/typed", r, error));
  EXPECT_EQ(error.rfind("GameData/typed.json: ", 0), 0u) << error;
}

}  // namespace
