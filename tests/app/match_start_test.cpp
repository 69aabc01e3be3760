/*
 * Tests the two steps from command-line text to a set-up match. ParseMatchStart fills a MatchStart
 * from the arguments and is tested without a GameData object; ApplyMatchStart then puts the result
 * into GameData, which the fixture creates first. In the fighter lists, key1=7 is a person on that
 * device with character 7, and 10:5 is a computer with character 10 at level 5.
 */
#include "app/MatchStart.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "input/Controller.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

TEST(MatchStart, DefaultsToAPersonAgainstALevelThreePelka) {
  MatchStart m;
  std::string error;
  ASSERT_TRUE(ParseMatchStart({}, m, error)) << error;
  // The size is asserted before the element is read, since indexing an empty vector is undefined.
  ASSERT_EQ(m.purple.size(), 1u);
  EXPECT_TRUE(m.purple[0].human);
  EXPECT_EQ(m.purple[0].device, Controller::KEY1);
  EXPECT_EQ(m.purple[0].charId, 0);
  ASSERT_EQ(m.yellow.size(), 1u);
  EXPECT_FALSE(m.yellow[0].human);
  EXPECT_EQ(m.yellow[0].charId, 1);
  EXPECT_EQ(m.yellow[0].level, 3);
  EXPECT_EQ(m.mode, 0);
  EXPECT_EQ(m.rounds, 2);
}

TEST(MatchStart, ReadsLayoutsAndFighters) {
  MatchStart m;
  std::string error;
  // Two purple fighters and one yellow match 2v1. Naming joy1 needs no connected gamepad here,
  // because parsing doesn't look at devices.
  ASSERT_TRUE(ParseMatchStart({"--versus", "2v1", "--purple", "key1=7,joy1=3", "--yellow", "10:5", "--mode", "4",
                               "--rounds", "3"},
                              m, error))
      << error;
  EXPECT_EQ(m.versusType, GameData::TWOVONE);
  EXPECT_EQ(m.purple[0].charId, 7);
  EXPECT_EQ(m.purple[1].device, Controller::JOY1);
  EXPECT_EQ(m.yellow[0].charId, 10);
  EXPECT_EQ(m.yellow[0].level, 5);
  EXPECT_EQ(m.mode, 4);
  EXPECT_EQ(m.rounds, 3);
  // A layout given alone is filled with computer players.
  ASSERT_TRUE(ParseMatchStart({"--versus", "2v2"}, m, error));
  // The same m is parsed into again. Its second purple fighter was the person on joy1, so finding
  // a computer there shows that old fighters are replaced.
  EXPECT_EQ(m.purple.size(), 2u);
  EXPECT_EQ(m.yellow.size(), 2u);
  EXPECT_FALSE(m.purple[1].human);
}

TEST(MatchStart, BadValuesGiveOneLineNamingWhatIsWrong) {
  struct Bad {
    std::vector<std::string> args;
    const char* names;  // the option, or the value it was given
  };
  // Several values lie just past a limit: character 11 and level 6 fail, while 10 and 5 are
  // accepted in the test above. In the last case the list is valid alone but has too many fighters
  // for 1v1, and the error names the layout.
  const Bad bad[] = {
      {{"--versus", "3v3"}, "--versus"},
      {{"--mode", "7"}, "--mode"},
      {{"--rounds", "0"}, "--rounds"},
      {{"--purple", "11:3"}, "\"11:3\""},
      {{"--yellow", "2:6"}, "\"2:6\""},
      {{"--purple", "mouse"}, "\"mouse\""},
      {{"--purple", "key1=12"}, "\"key1=12\""},
      {{"--purple", "1:1,2:2,3:3"}, "one or two"},
      {{"--versus", "1v1", "--purple", "1:1,2:2"}, "--versus"},
  };
  for (const Bad& b : bad) {
    MatchStart m;
    std::string error;
    EXPECT_FALSE(ParseMatchStart(b.args, m, error)) << b.args[1];
    EXPECT_NE(error.find(b.names), std::string::npos) << b.args[1] << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

class ApplyMatchStartTest : public testing_support::GameTest {
 protected:
  // Runs before each test body, so GameData::instance is there when ApplyMatchStart and the checks
  // need it.
  ApplyMatchStartTest() { rt_.CreateObject("GameData")->AddComponent<GameData>(); }
};

TEST_F(ApplyMatchStartTest, PutsPeopleAndComputersOnTheTeams) {
  MatchStart m;
  std::string error;
  ASSERT_TRUE(ParseMatchStart({"--versus", "1v2", "--purple", "key2=5", "--yellow", "3:2,4:4"}, m, error));
  ASSERT_TRUE(ApplyMatchStart(m, error)) << error;
  GameData& gd = *GameData::instance;
  ASSERT_EQ(gd.players[0].size(), 1u);
  EXPECT_EQ(gd.players[0][0]->id, Controller::KEY2);
  EXPECT_EQ(gd.players[0][0]->charId, 5);
  // Purple, at index 0, has team id 1 and yellow, at index 1, has -1, so the id can't serve as an
  // index into players.
  EXPECT_EQ(gd.players[0][0]->teamId, 1);
  ASSERT_EQ(gd.players[1].size(), 2u);
  EXPECT_EQ(gd.players[1][1]->id, Controller::BOT);
  EXPECT_EQ(gd.players[1][1]->botLevel, 4);
  EXPECT_EQ(gd.players[1][1]->teamId, -1);
  EXPECT_EQ(gd.versusType, GameData::ONEVTWO);
  // One controller for each of the two computers; the person on key2 adds none.
  EXPECT_EQ(gd.botControllers.size(), 2u);
}

// Markers read P1-P4 for people in team-select order and COM for computers.
TEST_F(ApplyMatchStartTest, PeopleAreNumberedSlotBySlotAndComputersAreZero) {
  MatchStart m;
  std::string error;
  ASSERT_TRUE(ParseMatchStart({"--versus", "2v2", "--purple", "3:2,key1", "--yellow", "key2,4:4"}, m, error)) << error;
  ASSERT_TRUE(ApplyMatchStart(m, error)) << error;
  GameData& gd = *GameData::instance;
  // Counting goes through the first slot of both teams and then the second: key2 in yellow's first
  // slot is 1 and key1 in purple's second is 2. Counting team by team would give key1 the 1.
  EXPECT_EQ(gd.players[0][0]->playerNumber, 0);
  EXPECT_EQ(gd.players[1][0]->playerNumber, 1);
  EXPECT_EQ(gd.players[0][1]->playerNumber, 2);
  EXPECT_EQ(gd.players[1][1]->playerNumber, 0);
}

TEST_F(ApplyMatchStartTest, AMissingGamepadIsAnError) {
  MatchStart m;
  std::string error;
  // Parsing accepts joy2, and the error comes from ApplyMatchStart, where the device has to be
  // present.
  ASSERT_TRUE(ParseMatchStart({"--purple", "joy2"}, m, error));
  EXPECT_FALSE(ApplyMatchStart(m, error));
  EXPECT_EQ(error, "joy2 is not connected");
}

}  // namespace
