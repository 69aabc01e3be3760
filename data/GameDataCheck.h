#pragma once
// What makes a game-data file usable, and what the data checker reports.
#include <string>
#include <vector>

#include "data/GameDataJson.h"

namespace tumbleberry {

struct DataProblem {
  std::string field;
  std::string problem;
  // The loader deals with this one itself (it clamps or ignores the value)
  // and only logs it. Every other problem makes the game refuse the file,
  // just as the checker rejects it: a game that played on would play wrong.
  bool handled = false;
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
