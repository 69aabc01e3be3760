// Every arena and every team layout: a one-round match recorded headless
// plays back to the same result and the same hash after every step, the
// asteroids of CHAOS and the ultras of level-5 computer players included.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/MatchTape.h"
#include "app/Replay.h"
#include "app/ReplayRun.h"
#include "engine/core/Runtime.h"
#include "tests/support/PlayReplay.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/TempDir.h"

using testing_support::ScriptedGame;
using testing_support::TempDir;
using namespace tumbleberry;

namespace {

// A person on keyboard set 1 who walks back and forth and smashes now and then.
std::string Walker() {
  std::ostringstream s;
  for (int f = 150; f < 6000; f += 60) {
    s << f << " key down " << (f / 60 % 2 ? "a" : "d") << "\n";
    s << f + 25 << " key tap j\n";
    s << f + 40 << " key up " << (f / 60 % 2 ? "a" : "d") << "\n";
  }
  return s.str();
}

struct ArenaCase {
  const char* name;
  int mode;
  const char* versus;
  const char* purple;
  const char* yellow;
  bool person;
};

// Each arena once, each layout at least once; FELISE (9) for her black hole.
const ArenaCase kCases[] = {
    {"CLASSIC 1v1, a person", 0, "1v1", "key1=0", "9:5", true},
    {"CIRCLE 2v2", 1, "2v2", "2:5,9:5", "4:5,7:5", false},
    {"BUMPER 1v2, a person", 2, "1v2", "key1=3", "1:5,9:5", true},
    {"CORNER 2v1", 3, "2v1", "5:5,8:5", "6:5", false},
    {"RING 1v1", 4, "1v1", "10:5", "9:5", false},
    {"CHAOS 2v2 on NEPTUNE", 5, "2v2", "key1=9,0:5", "3:5,4:5", true},
};

TEST(ArenaReplay, EveryArenaAndLayoutPlaysBackToTheSameResultAndHashes) {
  int ultras = 0;
  for (const ArenaCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedGame game;
    Replay recorded;
    bool over = false;
    const std::vector<std::string> args = {
        "--seed", "31",       "--scene", "Gameplay", "--mode", std::to_string(c.mode), "--versus", c.versus, "--rounds",
        "1",      "--purple", c.purple,  "--yellow", c.yellow};
    auto run = game.Run(c.person ? Walker() : "", 12000, args, [&](engine::Runtime& rt) {
      const auto* tape = rt.GetSystem<MatchTape>();
      if (over || !tape || !tape->matchOver()) return;
      recorded = tape->recording();
      over = true;
      rt.Quit();
    });
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(over) << "the match should end within the run";
    EXPECT_EQ(recorded.mode, c.mode);
    EXPECT_EQ(recorded.planet, c.mode) << "stage select gives each arena its planet, CHAOS NEPTUNE (5)";
    EXPECT_EQ(recorded.input.empty(), !c.person);

    TempDir dir;
    std::string file = (dir / "match.replay").string();
    std::ofstream(file, std::ios::binary) << recorded.Text();
    testing_support::Played p = testing_support::PlayReplay(file);
    EXPECT_EQ(p.status, kReplaySame) << p.err;
    EXPECT_EQ(p.out, recorded.result + "\n");
    const nlohmann::json line = nlohmann::json::parse(recorded.result);
    for (const auto& [fighter, uses] : line.at("ultras").items()) ultras += uses.get<int>();
  }
  EXPECT_GT(ultras, 0) << "the matches should have had ultras to play back";
}

}  // namespace
