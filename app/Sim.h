#pragma once
// `tumbleberry sim`: headless matches between computer players, as fast as
// the machine goes, one JSON line per match and a summary line.
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tumbleberry {

// One fighter of a simulated team: fighter id 0-10 and computer level 1-5.
struct SimFighter {
  int id = 0;
  int level = 5;
};

struct SimOptions {
  int matches = 1;
  uint64_t seed = 1;
  // Arena variant 0-5, or 99 for one drawn per match; -1 is the attract match
  // (its own random fighters per round), -2 the bonus stage with one purple fighter.
  int mode = -1;
  bool modeSet = false;
  int versusType = 0;  // GameData::ONEVONE ...
  bool versusSet = false;
  int rounds = 2;  // rounds needed to win
  bool roundsSet = false;
  std::vector<SimFighter> purple;
  std::vector<SimFighter> yellow;
  // Sides (0 purple, 1 yellow) whose computer players never start an ultra,
  // so that an ultra's worth can be measured against the same fighter without it.
  std::array<bool, 2> noUltra{false, false};
  bool json = false;
  // Worker processes playing the matches; the lines come out the same, in the same order.
  int jobs = 1;
  // Runs before each match, in the process that plays it (tests make a worker fail with it).
  std::function<void(int match)> beforeMatch;
};

// Reads the arguments after "sim". Returns false with a one-line `error`.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error);

// Runs the matches and writes their lines to `out`. Returns the exit status
// (0; the same seed always writes the same match lines, whatever the jobs;
// 1 when a rule of play broke or a match or a worker failed).
int RunSimMatches(const SimOptions& options, std::ostream& out);

// The command: parses, runs, prints; exit status 2 on bad arguments.
int RunSim(const std::vector<std::string>& args);

}  // namespace tumbleberry
