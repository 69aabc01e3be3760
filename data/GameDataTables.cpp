// The id tables stand apart from the singleton, so that the data check (and the fuzz
// target over the game-data file) link without the runtime the singleton needs.
#include "data/GameData.h"

namespace tumbleberry {

const std::vector<std::pair<std::string, int>>& GameData::CharTable() {
  static const std::vector<std::pair<std::string, int>> t = {
      {"RANDOM", 99}, {"ORLAN", 0}, {"PELKA", 1},  {"VORDAK", 2}, {"MIPSY", 3},  {"TAVIK", 4},
      {"GRUMOLD", 5}, {"SENNO", 6}, {"LIRRA", 7},  {"BRASKO", 8}, {"FELISE", 9}, {"KORVAN", 10}};
  return t;
}

const std::vector<std::pair<std::string, int>>& GameData::ModeTable() {
  static const std::vector<std::pair<std::string, int>> t = {{"RANDOM", 99}, {"CLASSIC", 0}, {"CIRCLE", 1},
                                                             {"BUMPER", 2},  {"CORNER", 3},  {"RING", 4},
                                                             {"CHAOS", 5}};
  return t;
}

const std::vector<std::pair<std::string, int>>& GameData::PlanetTable() {
  static const std::vector<std::pair<std::string, int>> t = {{"EARTH", 0},   {"MARS", 1},   {"VENUS", 2},
                                                             {"JUPITER", 3}, {"SATURN", 4}, {"NEPTUNE", 5}};
  return t;
}

}  // namespace tumbleberry
