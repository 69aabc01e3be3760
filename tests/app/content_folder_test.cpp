#include "app/ContentFolder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace tumbleberry {
namespace {

// A scratch tree with an installed layout (prefix/bin, prefix/share/tumbleberry),
// a portable one (portable/assets beside the binary) and a source checkout.
class ContentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* content : {"prefix/share/tumbleberry", "portable/assets", "source/assets"})
      dir.Write(std::string(content) + "/GameData/game_data.json", "{}");
    dir.Write("prefix/bin/.keep", "");
    dir.Write("build/.keep", "");
    dir.Write("empty/.keep", "");
  }
  std::string at(const std::string& rel) const { return (dir / rel).string(); }
  ContentSearch find(const std::string& flag, const std::string& binary) const {
    return FindContentFolder(flag, binary.empty() ? "" : at(binary), at("build"), at("source/assets"));
  }
  testing_support::TempDir dir;
};

TEST_F(ContentFolderTest, FindsTheFirstFolderThatHoldsContent) {
  struct Case {
    const char* flag;
    const char* binary;
    const char* expected;  // relative to the scratch tree; empty: none found
  } cases[] = {
      {"", "prefix/bin", "prefix/share/tumbleberry"},  // installed
      {"", "portable", "portable/assets"},             // unpacked folder
      {"", "build", "source/assets"},                  // a build run in place
      {"", "empty", ""},                               // copied away from everything
      {"", "", ""},                                    // the system cannot say where the binary is
  };
  for (const Case& c : cases) {
    ContentSearch s = find(c.flag, c.binary);
    std::string expected = *c.expected ? at(c.expected) : "";
    EXPECT_EQ(s.folder, expected) << "binary in " << c.binary;
  }
}

TEST_F(ContentFolderTest, AnAssetsFlagIsTheOnlyPlaceLookedAt) {
  ContentSearch given = find(at("portable/assets"), "prefix/bin");
  EXPECT_EQ(given.folder, at("portable/assets"));

  // A wrong --assets must not fall back to some other copy of the content.
  ContentSearch wrong = find(at("empty"), "prefix/bin");
  EXPECT_EQ(wrong.folder, "");
  ASSERT_EQ(wrong.tried.size(), 1u);
  EXPECT_NE(NoContentMessage(wrong).find(at("empty")), std::string::npos);
}

TEST_F(ContentFolderTest, AMovedBinaryNeverReadsTheSourceTree) {
  ContentSearch s = find("", "empty");
  for (const std::string& tried : s.tried) EXPECT_EQ(tried.find("source"), std::string::npos) << tried;
  std::string message = NoContentMessage(s);
  EXPECT_NE(message.find(at("empty") + "/assets"), std::string::npos) << message;
  EXPECT_NE(message.find("share/tumbleberry"), std::string::npos) << message;
}

}  // namespace
}  // namespace tumbleberry
