// The sim command: its arguments, and that a seed always plays the same matches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "app/Sim.h"

namespace tumbleberry {
namespace {

class SimTest : public ::testing::Test {
 protected:
  SimTest() {
    engine::Resources::SetRoot(TB_SOURCE_ASSETS);
    engine::SetLogQuiet(true);
  }
  ~SimTest() override { engine::SetLogQuiet(false); }

  // Every line a run prints; the last is the summary.
  std::vector<std::string> Run(const std::vector<std::string>& args) {
    SimOptions o;
    std::string error;
    EXPECT_TRUE(ParseSimOptions(args, o, error)) << error;
    std::ostringstream out;
    EXPECT_EQ(RunSimMatches(o, out), 0);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

struct BadArgs {
  std::vector<std::string> args;
  const char* mentions;
};
void PrintTo(const BadArgs& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << " ";
}

class SimArgsTest : public SimTest, public ::testing::WithParamInterface<BadArgs> {};

TEST_P(SimArgsTest, BadArgumentsAreRefusedWithOneLine) {
  SimOptions o;
  std::string error;
  EXPECT_FALSE(ParseSimOptions(GetParam().args, o, error));
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_EQ(RunSim(GetParam().args), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Sim, SimArgsTest,
    ::testing::Values(BadArgs{{"--matches", "0"}, "--matches"}, BadArgs{{"--matches"}, "needs a value"},
                      BadArgs{{"--seed", "-4"}, "--seed"}, BadArgs{{"--mode", "7"}, "--mode"},
                      BadArgs{{"--mode", "x"}, "--mode"}, BadArgs{{"--versus", "3v3"}, "--versus"},
                      BadArgs{{"--rounds", "9"}, "--rounds"}, BadArgs{{"--purple", "11:5"}, "--purple"},
                      BadArgs{{"--yellow", "3:0"}, "--yellow"}, BadArgs{{"--purple", "1:1,2:2,3:3"}, "two"},
                      BadArgs{{"--versus", "1v1", "--purple", "1:1,2:2"}, "1v1"},
                      BadArgs{{"--mode", "-1", "--rounds", "3"}, "attract"},
                      BadArgs{{"--mode", "-2", "--yellow", "1:5"}, "bonus"}, BadArgs{{"--fast"}, "--fast"}));

TEST_F(SimTest, TeamSizesFollowTheFightersGiven) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(ParseSimOptions({"--purple", "1:2,3:4", "--yellow", "5:5"}, o, error)) << error;
  EXPECT_EQ(o.versusType, 3);  // 2v1
  EXPECT_EQ(o.mode, 99);       // set fighters play a random variant, not the attract match
  ASSERT_TRUE(ParseSimOptions({}, o, error));
  EXPECT_EQ(o.mode, -1);
  EXPECT_EQ(o.matches, 1);
  EXPECT_EQ(o.seed, 1u);
}

TEST_F(SimTest, SameSeedPlaysTheSameMatchAndAnotherSeedDoesNot) {
  const std::vector<std::string> args = {"--mode", "-2", "--json"};
  std::vector<std::string> first = Run(args);
  std::vector<std::string> again = Run(args);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0], again[0]);
  nlohmann::json match = nlohmann::json::parse(first[0]);
  EXPECT_EQ(match["match"], 0);
  EXPECT_EQ(match["seed"], 1);
  EXPECT_EQ(match["mode"], -2);
  EXPECT_EQ(match["winner"], "purple");
  EXPECT_EQ(match["scores"], (nlohmann::json{1, 0}));
  EXPECT_EQ(match["rounds"], 1);
  EXPECT_EQ(match["coins"], 30);
  ASSERT_EQ(match["purple"].size(), 1u);
  EXPECT_TRUE(match["yellow"].empty());
  EXPECT_TRUE(match["ultras"].contains(std::to_string(match["purple"][0].get<int>())));
  EXPECT_GT(match["minion_kills"][0].get<int>(), 0);
  EXPECT_GE(match["arcade_rage"].get<int>(), 0);
  EXPECT_LE(match["arcade_rage"].get<int>(), 50);
  nlohmann::json summary = nlohmann::json::parse(first[1]);
  EXPECT_EQ(summary["summary"], true);
  EXPECT_EQ(summary["matches"], 1);
  EXPECT_EQ(summary["sim_seconds"], match["sim_seconds"]);
  EXPECT_GT(summary["speed"].get<double>(), 0);

  std::vector<std::string> other = Run({"--mode", "-2", "--json", "--seed", "2"});
  EXPECT_NE(other[0], first[0]);
}

// A whole match between two fighters: the counts add up to what decided it.
TEST_F(SimTest, AMatchLineAddsUp) {
  std::vector<std::string> lines = Run({"--mode", "0", "--purple", "2:5", "--yellow", "5:5", "--rounds", "1", "--json"});
  ASSERT_EQ(lines.size(), 2u);
  nlohmann::json m = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(m["purple"], (nlohmann::json{2}));
  EXPECT_EQ(m["yellow"], (nlohmann::json{5}));
  EXPECT_EQ(m["mode"], 0);
  int winner = m["winner"] == "purple" ? 0 : 1;
  ASSERT_NE(m["winner"], "tie");
  EXPECT_EQ(m["scores"][winner], 1);
  EXPECT_EQ(m["ultras"].size(), 2u);
  // A goal falls only to hits, and the minions in front of it fall first.
  EXPECT_GT(m["goal_hits"][winner].get<int>(), 0);
  EXPECT_GT(m["minion_kills"][winner].get<int>(), 0);
}

// The level is the bot's whole skill: on either side, level 5 beats level 1
// by goals and by minions. One match is a sample of a spread: over 30 seeded
// matches level 5 wins 30 on the purple side and 27 on the yellow one, so the
// sample is a match of the usual kind (seed 4), not one of the upsets.
TEST_F(SimTest, ALevelOneSideLosesClearlyToALevelFiveSide) {
  for (const auto& [purple, yellow, strong] : {std::tuple{"0:5", "1:1", 0}, std::tuple{"0:1", "1:5", 1}}) {
    SCOPED_TRACE(std::string(purple) + " against " + yellow);
    std::vector<std::string> lines =
        Run({"--mode", "0", "--purple", purple, "--yellow", yellow, "--rounds", "1", "--seed", "4", "--json"});
    ASSERT_EQ(lines.size(), 2u);
    nlohmann::json m = nlohmann::json::parse(lines[0]);
    const int weak = 1 - strong;
    EXPECT_EQ(m["winner"], strong == 0 ? "purple" : "yellow");
    EXPECT_GE(m["goal_hits"][strong].get<int>(), m["goal_hits"][weak].get<int>() + 3);
    EXPECT_GT(m["minion_kills"][strong].get<int>(), m["minion_kills"][weak].get<int>());
  }
}

TEST_F(SimTest, WithoutJsonATableAndASummaryLine) {
  std::vector<std::string> lines = Run({"--mode", "-2", "--matches", "2"});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("winner"), std::string::npos);
  EXPECT_NE(lines[1].find("purple"), std::string::npos);
  EXPECT_NE(lines[3].find("2 matches"), std::string::npos);
  EXPECT_NE(lines[3].find("times real time"), std::string::npos);
}

// Workers play the same matches as one process and print them in the same
// order; only the summary's wall time and speed may differ.
TEST_F(SimTest, WorkersPrintWhatOneProcessPrints) {
  std::vector<std::string> args = {"--mode", "99", "--matches", "5", "--rounds", "1", "--seed", "30", "--json"};
  std::vector<std::string> one = Run(args);
  args.insert(args.end(), {"--jobs", "3"});
  std::vector<std::string> three = Run(args);
  ASSERT_EQ(one.size(), 6u);
  ASSERT_EQ(three.size(), one.size());
  for (size_t i = 0; i + 1 < one.size(); ++i) EXPECT_EQ(three[i], one[i]) << "match " << i;
  nlohmann::json a = nlohmann::json::parse(one.back()), b = nlohmann::json::parse(three.back());
  EXPECT_EQ(b["matches"], a["matches"]);
  EXPECT_EQ(b["sim_seconds"], a["sim_seconds"]);
}

struct WorkerFault {
  const char* name;
  void (*fault)();
  const char* reason;
};

// A worker that dies is named with what it left unplayed and fails the run;
// the lines before its first missing match still come out, the summary does not.
TEST_F(SimTest, AWorkerThatStopsIsReportedAndFailsTheRun) {
  const WorkerFault faults[] = {{"exit", [] { _exit(7); }, "stopped with exit status 7"},
                                {"crash", [] { std::raise(SIGKILL); }, "killed by signal 9"}};
  for (const WorkerFault& f : faults) {
    SCOPED_TRACE(f.name);
    SimOptions o;
    std::string error;
    ASSERT_TRUE(ParseSimOptions({"--mode", "-2", "--matches", "5", "--jobs", "3", "--json"}, o, error)) << error;
    // Whichever worker takes match 4 stops there; the others go on.
    o.beforeMatch = [&f](int m) {
      if (m == 4) f.fault();
    };
    std::ostringstream out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunSimMatches(o, out), 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(" of 3 "), std::string::npos) << said;
    EXPECT_NE(said.find(f.reason), std::string::npos) << said;
    EXPECT_NE(said.find("with match 4 unplayed"), std::string::npos) << said;
    std::istringstream in(out.str());
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      EXPECT_EQ(nlohmann::json::parse(line)["match"], lines);
    }
    EXPECT_EQ(lines, 4);
  }
}

}  // namespace
}  // namespace tumbleberry
