#pragma once
// Counts what happens in one match (rounds, goal hits, minion kills, ultras,
// the winner) through the match's hooks, and writes it as the one-line JSON
// record that `sim --json` prints per match.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "match/Gameplay.h"

namespace tumbleberry {

class MatchTally {
 public:
  // Hooks into the match while it lives, after whoever hooked in before;
  // those hooks are put back when it goes.
  MatchTally();
  ~MatchTally();
  MatchTally(const MatchTally&) = delete;
  MatchTally& operator=(const MatchTally&) = delete;

  // Starts counting a new match.
  void Reset();
  bool over() const { return over_; }
  // The record; `mode` is the arena variant played, `seconds` the match's length.
  nlohmann::ordered_json Line(uint64_t seed, int mode, double seconds, int coins, int arcadeRage) const;

 private:
  void OnRound(Gameplay& g, const Gameplay::RoundResult& r);
  void OnMoment(Gameplay::Moment m, int teamIdx, int id);

  int rounds_ = 0;
  std::array<int, 2> scores_{0, 0};
  std::array<nlohmann::ordered_json, 2> firstIds_;
  std::map<int, int> ultras_;
  std::array<int, 2> goalHits_{0, 0};
  std::array<int, 2> minionKills_{0, 0};
  std::string winner_ = "stalled";
  bool over_ = false;
  decltype(Gameplay::onRoundEnd) previousRoundEnd_;
  decltype(Gameplay::onMoment) previousMoment_;
};

}  // namespace tumbleberry
