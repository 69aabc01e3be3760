/*
 * Exercises the loading and checking of the game data JSON, and the GameData component that builds
 * its tables and controller list from it. The loading tests work on the shipped assets or on an
 * AssetCopy whose JSON they edit first, and compare the error text with the field they broke. The
 * checker tests skip the loader's verdict and hand a GameDataJson changed in memory to
 * CheckGameData. The component tests run inside the game fixture, where object destruction and
 * joystick changes are looked at only after frames have been run.
 */
#include "data/GameData.h"

#include <gtest/gtest.h>

#include "data/Constant.h"
#include "data/GameDataCheck.h"
#include "input/Controller.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;
using testing_support::AssetCopy;
using testing_support::GameTest;

namespace {

// Given without an extension, while the expected error messages name "GameData/game_data.json".
const char* kFile = "GameData/game_data";

// The parameter is unnamed because the load goes by kFile alone; it makes the caller hold an
// edited copy while loading. A load that succeeds is recorded as a failure here. EXPECT is needed,
// since gtest's ASSERT macros do not compile in a function that returns a value.
std::string LoadError(const AssetCopy&) {
  GameDataJson d;
  std::string error;
  EXPECT_FALSE(LoadGameDataFile(kFile, d, error));
  return error;
}

}  // namespace

TEST(GameDataFile, ShippedFileLoadsCleanly) {
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  GameDataJson d;
  std::string error;
  ASSERT_TRUE(LoadGameDataFile(kFile, d, error)) << error;
  EXPECT_EQ(d.characters.size(), 11u);
  // Each problem becomes a failure of its own, so one run lists every bad field.
  for (const DataProblem& p : CheckGameData(d)) ADD_FAILURE() << p.field << ": " << p.problem;
}

// Out-of-range smash powers do not fail the load: 200 comes back as 150 and -4 as 0. Contrast the
// ball and cooldown values in the next test, which make the load fail.
TEST(GameDataFile, SmashPowersAreClampedAndOmittedKeysReadAsZero) {
  AssetCopy assets;
  assets.Edit("GameData/game_data.json", [](nlohmann::json& j) {
    j["characters"][0]["initPower"] = 200;
    j["characters"][1]["addPower"] = -4;
    // Erased rather than set to false, so the check on classicMinionRespawn covers a key that is
    // absent.
    j["gameplay"].erase("classicMinionRespawn");
    j["gameplay"]["minigameWave"] = {4, 6, 4};
    j["build"]["switchMode"] = true;
    j["somethingNew"] = 3;  // unknown keys are ignored
  });
  GameDataJson d;
  std::string error;
  ASSERT_TRUE(LoadGameDataFile(kFile, d, error)) << error;
  EXPECT_EQ(d.characters[0].initPower, 150);
  EXPECT_EQ(d.characters[1].addPower, 0);
  EXPECT_FALSE(d.gameplay.classicMinionRespawn);
  EXPECT_EQ(d.gameplay.minigameWave.size(), 3u);
}

TEST(GameDataFile, UnusableFilesNameFileAndField) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, so a case cannot refer to
    // local variables.
    void (*edit)(nlohmann::json&);
    const char* expected;
  };
  const Case cases[] = {
      {"unknown fighter key", [](nlohmann::json& j) { j["gameplay"]["unlockedCharacters"][2] = "NOBODY"; },
       "GameData/game_data.json: gameplay.unlockedCharacters[2]: \"NOBODY\" is not a fighter key"},
      {"unknown mode key", [](nlohmann::json& j) { j["gameplay"]["unlockedModes"][1] = "SQUARE"; },
       "GameData/game_data.json: gameplay.unlockedModes[1]: \"SQUARE\" is not a mode key"},
      {"too few fighters", [](nlohmann::json& j) { j["characters"].erase(10); },
       "GameData/game_data.json: characters: has 10 records, the game needs 11"},
      {"short ultra parameters", [](nlohmann::json& j) { j["characters"][9]["ultraParams"] = {1, 2}; },
       "GameData/game_data.json: characters[9].ultraParams: has 2 values, the ultra reads 3"},
      {"wrong type", [](nlohmann::json& j) { j["characters"][2]["moveSpeed"] = "fast"; },
       "GameData/game_data.json: characters[2].moveSpeed"},
      // Values the checker rejects would play wrong: a ball that gains speed
      // at every bounce, a fighter held by a swing that outlasts its cooldown.
      {"negative bounce loss", [](nlohmann::json& j) { j["ball"]["bounceSpeedReduction"] = -1; },
       "GameData/game_data.json: ball.bounceSpeedReduction: -1 is outside 0-100"},
      {"cooldown shorter than the swing", [](nlohmann::json& j) { j["characters"][9]["smashCooldown"] = 0.1; },
       "GameData/game_data.json: characters[9].smashCooldown: 0.1 is shorter than smashActive"},
  };
  // The expected text is searched for inside the message, so a case may give only its beginning.
  // The "wrong type" case stops at the field name and leaves the rest of the wording open.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps the edits apart; with a shared one, the first broken field
    // would still be there in later cases.
    AssetCopy assets;
    assets.Edit("GameData/game_data.json", c.edit);
    // The second LoadError call runs only when the check fails, because gtest evaluates the
    // streamed message only then.
    EXPECT_NE(LoadError(assets).find(c.expected), std::string::npos) << LoadError(assets);
  }
}

TEST(GameDataFile, BrokenOrMissingFileIsAnErrorNotACrash) {
  AssetCopy assets;
  assets.dir().Write("GameData/game_data.json", "{ \"build\": ");
  EXPECT_NE(LoadError(assets).find("GameData/game_data.json"), std::string::npos);
  // Takes the file out of the temporary copy, not the shipped assets. The same copy now covers the
  // missing file after the truncated one.
  std::filesystem::remove(assets.dir() / "GameData/game_data.json");
  EXPECT_NE(LoadError(assets).find("game_data"), std::string::npos);
}

TEST(GameDataCheck, ACooldownShorterThanTheSwingIsReported) {
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  GameDataJson d;
  std::string error;
  ASSERT_TRUE(LoadGameDataFile(kFile, d, error)) << error;
  // Both values are set after a good load, so the full message is known: 0.3 against 0.5. The
  // loading test above changes only the cooldown and therefore stops its expected text before the
  // swing's length.
  d.characters[9].smashActive = 0.5f;
  d.characters[9].smashCooldown = 0.3f;
  bool found = false;
  // Other problems may be reported as well; one exact match of field and text is enough.
  for (const DataProblem& p : CheckGameData(d))
    found |= p.field == "characters[9].smashCooldown" && p.problem == "0.3 is shorter than smashActive 0.5";
  EXPECT_TRUE(found);
}

TEST(GameDataCheck, WavesBeyondTheBonusStageLimitsAreReported) {
  // Starts from default values instead of the shipped file, so unrelated problems can turn up in
  // the list and the checks look only for their own entries.
  GameDataJson d;
  d.gameplay.minigameWave = {8, 5, 9};  // 5 > 10 - 8 hidden, and 22 icons
  std::vector<std::string> fields;
  for (const DataProblem& p : CheckGameData(d)) fields.push_back(p.field + ": " + p.problem);
  // Matches the start of an entry, so text after the expected words does not matter. The unlock
  // sequence test below compares whole entries.
  auto has = [&](const std::string& s) {
    return std::any_of(fields.begin(), fields.end(), [&](const std::string& f) { return f.find(s) == 0; });
  };
  EXPECT_TRUE(has("gameplay.minigameWave[1]: 5 is more than the 2 hidden minions"));
  EXPECT_TRUE(has("gameplay.minigameWave: sums to 22, above 20"));
}

TEST(GameDataCheck, AnUnlockSequenceOfOtherThanEightDirectionsIsReported) {
  GameDataJson d;
  // Wrong in two ways at once: three steps instead of eight, and "north" at index 1. Both must be
  // reported, so the wrong length may not end the check of the single steps.
  d.build.unlockSequence = {"up", "north", "down"};
  std::vector<std::string> fields;
  for (const DataProblem& p : CheckGameData(d)) fields.push_back(p.field + ": " + p.problem);
  auto has = [&](const std::string& s) { return std::find(fields.begin(), fields.end(), s) != fields.end(); };
  EXPECT_TRUE(has("build.unlockSequence: must have eight steps"));
  EXPECT_TRUE(has("build.unlockSequence[1]: \"north\" is not a direction"));
}

class GameDataObject : public GameTest {
 protected:
  // The load error is read straight after AddComponent, so the data must be loaded by the time
  // that call returns. Tests that edit the JSON have to do so before calling this.
  GameData& Make() {
    auto& gd = rt_.CreateObject("GameData")->AddComponent<GameData>();
    EXPECT_TRUE(gd.loadError().empty()) << gd.loadError();
    return gd;
  }
  // Joystick numbers start at 1, so names[0] goes to joystick 1. The frame afterwards lets the
  // input system take up the change.
  void Pads(std::vector<std::string> names) {
    for (size_t i = 0; i < names.size(); ++i) input_->ConnectJoystick(static_cast<int>(i) + 1, names[i]);
    Frames(1);
  }
  // Keeps the list order, so comparisons also check which controller comes first.
  static std::vector<int> Ids(const GameData& gd) {
    std::vector<int> ids;
    for (auto& c : gd.controllers) ids.push_back(c->id);
    return ids;
  }
};

TEST_F(GameDataObject, TablesAndListsFromTheFile) {
  GameData& gd = Make();
  EXPECT_EQ(gd.allCharIds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(gd.allModeIds, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(gd.unlockedCharIds.front(), 99);  // "RANDOM" comes first
  // Rivals are mutual: entry 2 holds 5 and entry 5 holds 2. A change to one side needs the
  // matching change on the other.
  EXPECT_EQ(gd.charRival, (std::vector<int>{1, 0, 5, 7, 6, 2, 4, 3, 9, 8}));
  // Id 10 can be looked up by key although allCharIds ends at 9.
  EXPECT_EQ(gd.charDict.at("KORVAN"), 10);
  EXPECT_EQ(gd.planetDict.at("NEPTUNE"), 5);
  EXPECT_EQ(Constant::VERSION, gd.data.build.version);
  EXPECT_FALSE(Constant::SWITCHMODE);
  EXPECT_EQ(gd.maxPlayer, 4);
}

TEST_F(GameDataObject, UnlockListFollowsTheFile) {
  AssetCopy assets;
  assets.Edit("GameData/game_data.json",
              [](nlohmann::json& j) { j["gameplay"]["unlockedCharacters"] = {"RANDOM", "ORLAN", "PELKA"}; });
  // The names turn into ids in file order: RANDOM is 99, ORLAN 0 and PELKA 1.
  EXPECT_EQ(Make().unlockedCharIds, (std::vector<int>{99, 0, 1}));
}

TEST_F(GameDataObject, ASecondCopyDestroysItselfAndTheFirstKeepsItsState) {
  GameData& first = Make();
  // A changed value that would be lost if the second component reset or replaced the first.
  first.maxScore = 3;
  size_t controllers = first.controllers.size();
  engine::ObjectRef copy = rt_.CreateObject("GameData copy");
  copy->AddComponent<GameData>();
  // The copy's reference is tested after a frame, which gives the destruction time to take effect.
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(GameData::instance, &first);
  EXPECT_EQ(first.maxScore, 3);
  EXPECT_EQ(first.controllers.size(), controllers);
}

TEST_F(GameDataObject, ControllersFollowTheConnectedPads) {
  struct Case {
    std::vector<std::string> pads;
    bool arcade;
    std::vector<int> ids;
    int platform;
  };
  // A pad on joystick p gets id p + 1. Ids 0 and 1 are both present with up to two named pads;
  // three pads leave only 0, and four leave neither. An empty name adds no controller but keeps
  // its number, so "Pad C" on joystick 3 still gets id 4.
  const Case cases[] = {
      {{}, false, {0, 1}, GameData::PC},
      {{"Wireless Controller"}, false, {0, 1, 2}, GameData::PS4},
      {{"Xbox Series X Controller"}, false, {0, 1, 2}, GameData::XBOX},
      {{"Pad A", "Pad B", "Pad C"}, false, {0, 2, 3, 4}, GameData::XBOX},
      {{"Pad A", "Pad B", "Pad C", "Pad D"}, false, {2, 3, 4, 5}, GameData::XBOX},
      {{}, true, {0}, GameData::PC},
      {{"Pad A", "", "Pad C"}, false, {0, 1, 2, 4}, GameData::XBOX},
  };
  GameData& gd = Make();
  for (const Case& c : cases) {
    // Clears all four joysticks, or pads from the previous case would remain when the next one
    // connects fewer.
    for (int p = 1; p <= 4; ++p) input_->DisconnectJoystick(p);
    Frames(1);
    Pads(c.pads);
    gd.isArcade = c.arcade;
    gd.InitControllers();
    Frames(1);
    EXPECT_EQ(Ids(gd), c.ids);
    EXPECT_EQ(gd.platform, c.platform);
    // Slots count places in the list, not ids: with four pads, id 2 sits in slot 0.
    for (size_t i = 0; i < gd.controllers.size(); ++i) EXPECT_EQ(gd.controllers[i]->slotNumber, static_cast<int>(i));
  }
}

TEST_F(GameDataObject, PluggingInAPadIsNoticedWithinTwoFrames) {
  GameData& gd = Make();
  Frames(2);
  // Lowered after the start-up frames, so a true value later can only come from the new pad.
  gd.controllerUpdate = false;
  input_->ConnectJoystick(1, "Wireless Controller");
  Frames(2);
  EXPECT_TRUE(gd.controllerChange);
  EXPECT_TRUE(gd.controllerUpdate);
  // The test never calls InitControllers here; the list has to be rebuilt by the running frames.
  EXPECT_EQ(Ids(gd), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(gd.controllers[2]->isDS4);
  // The change flag must drop again by itself once the new pad has been handled.
  Frames(2);
  EXPECT_FALSE(gd.controllerChange);
}

TEST_F(GameDataObject, BotAndArcadeControllersLiveUnderGameData) {
  GameData& gd = Make();
  Controller* bot = gd.CreateBotController();
  Controller* arcade = gd.CreateArcadeController();
  EXPECT_EQ(bot->id, Controller::BOT);
  EXPECT_EQ(arcade->id, Controller::ARCADE);
  EXPECT_EQ(gd.arcadePlayer.get(), arcade);
  EXPECT_EQ(bot->transform().parent(), &gd.gameObject());
  gd.ClearBots();
  Frames(1);
  EXPECT_TRUE(gd.botControllers.empty());
}
