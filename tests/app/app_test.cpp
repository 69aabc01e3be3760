#include <gtest/gtest.h>

#include "app/CheckData.h"
#include "app/FrameStats.h"
#include "app/Options.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

TEST(Options, ValidCommandLines) {
  ParsedOptions p = ParseOptions({"--headless", "--frames", "30", "--seed", "7", "--data-dir", "/tmp/x"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 30);
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.dataDir, "/tmp/x");
  ParsedOptions sim = ParseOptions({"sim", "--matches", "3", "--json"});
  ASSERT_EQ(sim.error, "");
  EXPECT_TRUE(sim.options.sim);
  EXPECT_EQ(sim.options.simArgs, (std::vector<std::string>{"--matches", "3", "--json"}));
}

TEST(Options, BadCommandLinesGiveOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"}, {"--frames"}, {"--frames", "-3"}, {"--frames", "ten"}, {"--seed", "1x"}, {"--data-dir"},
  };
  for (const auto& args : bad) {
    ParsedOptions p = ParseOptions(args);
    EXPECT_FALSE(p.error.empty()) << args[0];
    EXPECT_EQ(p.error.find('\n'), std::string::npos);
  }
}

TEST(FrameStats, PercentilesAndBudget) {
  FrameStats s(0.010);
  for (int i = 1; i <= 100; ++i) s.Add(i / 1000.0);
  EXPECT_DOUBLE_EQ(s.Percentile(50), 0.050);
  EXPECT_DOUBLE_EQ(s.Percentile(95), 0.095);
  EXPECT_DOUBLE_EQ(s.Percentile(99), 0.099);
  EXPECT_EQ(s.overBudget(), 90u);
  EXPECT_EQ(s.Summary("cpu"), "cpu frames 100  median 50.00 ms  p95 95.00 ms  p99 99.00 ms  over 10.0 ms 90");
}

bool Contains(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& l : lines)
    if (l == wanted) return true;
  return false;
}

TEST(CheckData, ReportsABrokenCopyPrecisely) {
  testing_support::AssetCopy assets;
  assets.Edit("GameData/game_data.json", [](nlohmann::json& j) {
    j["characters"][4]["moveSpeed"] = 80;
    j["gameplay"].erase("botBattleDelay");
    j["gameplay"]["unlockedModes"][2] = "TRIANGLE";
  });
  assets.Edit("GameData/Text/text_data_en.json", [](nlohmann::json& j) {
    j.erase("title");
    j["stage"].erase(6);
  });
  std::vector<std::string> problems = CheckAllData();
  for (const char* wanted : {
           "GameData/game_data.json: characters[4].moveSpeed: 80 is outside 15-39",
           "GameData/game_data.json: gameplay.botBattleDelay: missing",
           "GameData/game_data.json: gameplay.unlockedModes[2]: \"TRIANGLE\" is not a mode key",
           "GameData/Text/text_data_en.json: title: missing",
           "GameData/Text/text_data_en.json: stage: has 6 entries, needs 7",
       })
    EXPECT_TRUE(Contains(problems, wanted)) << wanted;
}

TEST(CheckData, ABrokenBindingsFileIsReported) {
  testing_support::AssetCopy assets;
  assets.dir().Write("input/bindings.json", "[1, 2");
  bool found = false;
  for (const std::string& p : CheckAllData()) found |= p.rfind("input/bindings.json: ", 0) == 0;
  EXPECT_TRUE(found);
}

TEST(CheckData, AMistypedKeyNamesFileAndKey) {
  testing_support::AssetCopy assets;
  assets.Edit("GameData/Text/character_en.json", [](nlohmann::json& j) { j["power"] = 5; });
  std::vector<std::string> problems = CheckAllData();
  bool found = false;
  for (const std::string& p : problems) found |= p.rfind("GameData/Text/character_en.json: power: ", 0) == 0;
  EXPECT_TRUE(found);
}

}  // namespace
