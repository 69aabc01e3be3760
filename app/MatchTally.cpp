/*
 * Listens to the Gameplay hooks while a match runs and turns what it heard into one JSON record.
 * Round ends supply scores, rosters and the winner; moments supply the counts. Reset clears the
 * tally between matches without touching the hooks, and Line can be called at any point, even
 * before a round has ended.
 */
#include "app/MatchTally.h"

#include <cmath>

#include "match/Character.h"
#include "match/Team.h"

namespace tumbleberry {

using Json = nlohmann::ordered_json;

// The earlier hooks are saved and called first, so other listeners keep working. The new ones
// capture this, so the object must stay at its address while they are installed.
MatchTally::MatchTally() : previousRoundEnd_(Gameplay::onRoundEnd), previousMoment_(Gameplay::onMoment) {
  Gameplay::onRoundEnd = [this](Gameplay& g, const Gameplay::RoundResult& r) {
    if (previousRoundEnd_) previousRoundEnd_(g, r);
    OnRound(g, r);
  };
  Gameplay::onMoment = [this](Gameplay::Moment m, int teamIdx, int id) {
    if (previousMoment_) previousMoment_(m, teamIdx, id);
    OnMoment(m, teamIdx, id);
  };
}

// Puts back the hooks found at construction, so nested tallies must be destroyed in reverse order.
MatchTally::~MatchTally() {
  Gameplay::onRoundEnd = std::move(previousRoundEnd_);
  Gameplay::onMoment = std::move(previousMoment_);
}

void MatchTally::Reset() {
  rounds_ = 0;
  scores_ = {0, 0};
  firstIds_ = {};
  ultras_.clear();
  goalHits_ = minionKills_ = {0, 0};
  // Stays "stalled" unless a round end reports the match over, which marks a match that was cut
  // short.
  winner_ = "stalled";
  over_ = false;
}

void MatchTally::OnRound(Gameplay& g, const Gameplay::RoundResult& r) {
  // The rosters are taken at the first round end only and later rounds leave them alone.
  if (rounds_++ == 0)
    for (size_t side = 0; side < 2; ++side) {
      firstIds_[side] = Json::array();
      for (auto& ref : g.teams[side].chars)
        if (Character* c = ref.get()) firstIds_[side].push_back(c->id);
    }
  // Gives every fighter present an entry, so one without an ultra shows as 0; try_emplace leaves
  // existing counts alone.
  for (auto& ref : g.chars)
    if (Character* c = ref.get()) ultras_.try_emplace(c->id, 0);
  scores_ = r.scores;
  if (!r.matchOver) return;
  over_ = true;
  winner_ = r.tie ? "tie" : (r.matchWinner && r.matchWinner->id == Team::YELLOW ? "yellow" : "purple");
}

void MatchTally::OnMoment(Gameplay::Moment m, int teamIdx, int id) {
  // The index goes straight into two-element arrays, so goal hits and minion kills of other teams
  // are left out. Ultras are counted by fighter id and need no team.
  bool side = teamIdx == 0 || teamIdx == 1;
  if (m == Gameplay::Moment::ULTRA) ++ultras_[id];
  if (m == Gameplay::Moment::GOAL_HIT && side) ++goalHits_[static_cast<size_t>(teamIdx)];
  if (m == Gameplay::Moment::MINION_KILL && side) ++minionKills_[static_cast<size_t>(teamIdx)];
}

Json MatchTally::Line(uint64_t seed, int mode, double seconds, int coins, int arcadeRage) const {
  Json ultras = Json::object();
  for (auto [id, count] : ultras_) ultras[std::to_string(id)] = count;
  // ordered_json keeps the fields in the order written. Rosters are still null before the first
  // round end and come out as empty arrays. Seconds are rounded to hundredths: 12.3456 becomes
  // 1235 / 100 = 12.35.
  Json line = {{"seed", seed},
               {"mode", mode},
               {"purple", firstIds_[0].is_null() ? Json::array() : firstIds_[0]},
               {"yellow", firstIds_[1].is_null() ? Json::array() : firstIds_[1]},
               {"winner", winner_},
               {"scores", scores_},
               {"rounds", rounds_},
               {"coins", coins},
               {"sim_seconds", std::round(seconds * 100) / 100},
               {"ultras", ultras},
               {"goal_hits", goalHits_},
               {"minion_kills", minionKills_}};
  if (mode == Gameplay::MINIGAME) line["arcade_rage"] = arcadeRage;
  return line;
}

}  // namespace tumbleberry
