#pragma once
// `tumbleberry sim`: headless matches between computer players, as fast as
// the machine goes, one JSON line per match and a summary line.
#include <cstdint>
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
  bool json = false;
};

// Reads the arguments after "sim". Returns false with a one-line `error`.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error);

// Runs the matches and writes their lines to `out`. Returns the exit status
// (0; the same seed always writes the same match lines).
int RunSimMatches(const SimOptions& options, std::ostream& out);

// The command: parses, runs, prints; exit status 2 on bad arguments.
int RunSim(const std::vector<std::string>& args);

}  // namespace tumbleberry
