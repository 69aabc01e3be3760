/*
 * Tests the command line, the frame statistics and the content check. The option tests look at the
 * parsed fields or at the error text, and two kinds of run go through RunCommandLine to see the
 * exit status and output as well. The CheckData tests mostly damage a copy of the assets and then
 * look for the resulting lines from CheckAllData. The resource root is shared by the whole
 * process, so a test that points it at a missing folder has to set it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/App.h"
#include "app/CheckData.h"
#include "app/FrameStats.h"
#include "app/Options.h"
#include "presentation/ArtCheck.h"
#include "tests/support/CommandLine.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;
using testing_support::RunCommandLine;

namespace {

TEST(Options, ValidCommandLines) {
  ParsedOptions p = ParseOptions({"--headless", "--frames", "30", "--seed", "7", "--data-dir", "/tmp/x"});
  // A failed parse ends the test here, so the checks below don't report fields that were not
  // filled.
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 30);
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.dataDir, "/tmp/x");
  ParsedOptions sim = ParseOptions({"sim", "--matches", "3", "--json"});
  ASSERT_EQ(sim.error, "");
  EXPECT_TRUE(sim.options.sim);
  // The word sim itself is dropped and the simulator's own arguments are passed on in order, still
  // as text.
  EXPECT_EQ(sim.options.simArgs, (std::vector<std::string>{"--matches", "3", "--json"}));
}

TEST(Options, BadCommandLinesGiveOneLineNamingTheOption) {
  struct Bad {
    std::vector<std::string> args;
    const char* names;
  };
  // The cases cover an unknown option, a missing value, a negative count, a word for a number, a
  // number with trailing letters (1x), and an arcade run combined with a scene it can't start at.
  const Bad bad[] = {
      {{"--bogus"}, "--bogus"},         {{"--frames"}, "--frames"},      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "ten"}, "--frames"}, {{"--seed", "1x"}, "--seed"},    {{"--data-dir"}, "--data-dir"},
      {{"--mode"}, "--mode"},           {{"--headless", "--screenshot-after", "-1"}, "--screenshot-after"},
      {{"--arcade"}, "--arcade"},       {{"--arcade", "lirra", "--scene", "Title"}, "--arcade"},
  };
  for (const Bad& b : bad) {
    ParsedOptions p = ParseOptions(b.args);
    EXPECT_NE(p.error.find(b.names), std::string::npos) << b.args[0] << ": " << p.error;
    // The message must not contain a line break of its own.
    EXPECT_EQ(p.error.find('\n'), std::string::npos);
  }
}

// An arcade run starts at the ladder unless it is asked to start at the
// continue screen or the ending.
TEST(Options, ArcadeStartsAtTheLadder) {
  EXPECT_EQ(ParseOptions({"--arcade", "lirra"}).options.scene, "ArcadeEnemy");
  ParsedOptions story = ParseOptions({"--scene", "Story", "--arcade", "7"});
  EXPECT_EQ(story.error, "");
  EXPECT_EQ(story.options.scene, "Story");
  EXPECT_EQ(story.options.arcade, "7");
}

// Game options may stand among the simulator's arguments. They are taken out and the rest keeps
// its order: of the six arguments after sim below, --assets /a and --data-dir /d go to the options
// and --matches 2 stays in simArgs.
TEST(Options, SimTakesTheGameOptionsAsTheGameDoes) {
  EXPECT_TRUE(ParseOptions({"sim", "--matches", "2", "--help"}).options.help);
  ParsedOptions sim = ParseOptions({"sim", "--assets", "/a", "--matches", "2", "--data-dir", "/d"});
  ASSERT_EQ(sim.error, "");
  EXPECT_EQ(sim.options.assetsDir, "/a");
  EXPECT_EQ(sim.options.dataDir, "/d");
  EXPECT_EQ(sim.options.simArgs, (std::vector<std::string>{"--matches", "2"}));
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // An empty value counts as no value: --assets with "" and --assets at the end of the line give
  // the same message. The whole text is compared here, unlike in the test of bad command lines
  // above.
  const Case bad[] = {
      {{"sim", "--data-dir", ""}, "--data-dir needs a folder"},
      {{"sim", "--assets", ""}, "--assets needs a folder"},
      {{"sim", "--assets"}, "--assets needs a folder"},
      {{"sim", "--log-file"}, "--log-file needs a file name"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
  };
  for (const Case& c : bad) EXPECT_EQ(ParseOptions(c.args).error, c.error) << testing::PrintToString(c.args);
}


TEST(Options, AMissingAssetsFolderIsOneLineAndStatus2) {
  std::string out, err;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"sim", "--assets", "/no/such/assets"},
        std::vector<std::string>{"--check-data", "--assets", "/no/such/assets"}}) {
    // Status 2, nothing on standard output and exactly one line on standard error, so a script can
    // tell the failure from a result.
    EXPECT_EQ(RunCommandLine(args, out, err), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("/no/such/assets"), std::string::npos) << err;
  }
  // Sets the shared root to the source assets, so that the next run and later tests don't depend
  // on the missing folder named above.
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  EXPECT_EQ(RunCommandLine({"sim", "--matches"}, out, err), 2);
  EXPECT_EQ(err, "tumbleberry: sim: --matches needs a value\n");
}

TEST(FrameStats, PercentilesAndBudget) {
  FrameStats s(0.010);
  // Samples of 1 to 100 ms make percentile p equal to p ms. With a 10 ms budget, 11 to 100 ms
  // count as over, which is 90 samples: a frame of exactly 10 ms is still within it.
  for (int i = 1; i <= 100; ++i) s.Add(i / 1000.0);
  EXPECT_DOUBLE_EQ(s.Percentile(50), 0.050);
  EXPECT_DOUBLE_EQ(s.Percentile(95), 0.095);
  EXPECT_DOUBLE_EQ(s.Percentile(99), 0.099);
  EXPECT_EQ(s.overBudget(), 90u);
  EXPECT_EQ(s.Summary("cpu"), "cpu frames 100  median 50.00 ms  p95 95.00 ms  p99 99.00 ms  over 10.0 ms 90");
}

// Compares whole lines, not parts of them, so a change in the path, the place or the wording makes
// the test fail.
bool Contains(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const std::string& l : lines)
    if (l == wanted) return true;
  return false;
}

TEST(CheckData, ReportsABrokenCopyPrecisely) {
  testing_support::AssetCopy assets;
  // The edits give five different faults: a number out of range, two missing keys in different
  // files, an unknown mode name, and a list cut from seven entries to six by erasing index 6.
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
  // Other problems in the list would not fail the test; it asks just that these lines are present.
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
  // Finding the prefix at position 0 is a starts-with test, so the parser's own wording after the
  // file name is left free.
  for (const std::string& p : CheckAllData()) found |= p.rfind("input/bindings.json: ", 0) == 0;
  EXPECT_TRUE(found);
}

TEST(CheckData, MessagesNameTheFileOnceAndThePlace) {
  testing_support::AssetCopy assets;
  assets.dir().Write("input/bindings.json", R"({"buttons": {"key1_smash": {"pad": 1e999}}})");
  assets.dir().Write("sounds/sound_list.json", "{\n  \"fields\": {,}\n}");
  // A requested animation set whose first frame names no sprite.
  nlohmann::json manifest =
      nlohmann::json::parse(std::ifstream(std::string(TB_SOURCE_ASSETS) + "/art/manifest.json"));
  std::vector<std::string> sprites, sets;
  // The set is taken from the art the program asks for, so the test needs no fixed set name that a
  // change of art could make stale.
  RequestedArt(sprites, sets);
  ASSERT_FALSE(sets.empty());
  auto& states = manifest["animations"][sets[0]]["states"];
  // Whichever state comes first will do, but its name is kept because the expected message
  // contains it.
  const std::string state = states.begin().key();
  states[state]["frames"][0] = "no_such_sprite";
  assets.dir().Write("art/manifest.json", manifest.dump());

  std::vector<std::string> problems = CheckAllData();
  for (const std::string& wanted : {
           std::string("input/bindings.json: not valid JSON: parse error at line 1, column 36: "
                       "number overflow parsing '1e999'"),
           std::string("sounds/sound_list.json: parse error at line 2, column 14: "
                       "syntax error while parsing object key - unexpected ','; expected string literal"),
           "art/manifest.json: animations." + sets[0] + ".states." + state +
               ".frames: no sprite named \"no_such_sprite\"",
       })
    EXPECT_TRUE(Contains(problems, wanted)) << wanted << "\n got: " << testing::PrintToString(problems);
}

TEST(CheckData, AMissingAssetsFolderIsOneLine) {
  engine::Resources::SetRoot("/no/such/assets");
  std::vector<std::string> problems = CheckAllData();
  // The result is already held, so the root goes back before the comparison and a mismatch can't
  // affect later tests.
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  EXPECT_EQ(problems, (std::vector<std::string>{"/no/such/assets: no such assets folder"}));
}

TEST(CheckData, AMistypedKeyNamesFileAndKey) {
  testing_support::AssetCopy assets;
  // A number is put under power, and the expected line is checked up to the key, not for how it
  // describes the type.
  assets.Edit("GameData/Text/character_en.json", [](nlohmann::json& j) { j["power"] = 5; });
  std::vector<std::string> problems = CheckAllData();
  bool found = false;
  for (const std::string& p : problems) found |= p.rfind("GameData/Text/character_en.json: power: ", 0) == 0;
  EXPECT_TRUE(found);
}

}  // namespace
