#pragma once
// What makes a game-data file usable, and what the data checker reports.
#include <string>
#include <vector>

#include "data/GameDataJson.h"

namespace tumbleberry {

struct DataProblem {
  std::string field;
  std::string problem;
  // A fatal problem makes the file unusable: the game would read past a
  // list or meet a key it cannot resolve.
  bool fatal = false;
};

// The number of ultra parameters each fighter's ultra reads, by fighter id.
int UltraParamCount(int fighterId);

// Problems of a parsed file, before clamping.
std::vector<DataProblem> CheckGameData(const GameDataJson& data);

// Clamps the smash powers into 0..150, as the match expects.
void ClampPowers(GameDataJson& data);

// "file: field: problem"
std::string FormatProblem(const std::string& file, const DataProblem& p);

}  // namespace tumbleberry
