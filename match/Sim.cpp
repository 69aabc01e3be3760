/*
 * Plays whole matches between computer players at a fixed frame step and prints each as a line of
 * JSON, followed by a summary. The arguments are parsed one by one and then checked as a set,
 * since the team sizes depend on several of them. Each match gets a runtime of its own, is given
 * its seed and teams before the scene loads, and is stepped until the round callback reports the
 * end. The random seed, scores, coins and round callback are global, so matches must run one after
 * another and set them anew.
 */
#include "match/Sim.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "input/Controller.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/MatchScene.h"
#include "persist/TextData.h"
#include "presentation/Background.h"
#include "screens/front/BootScene.h"
#include "screens/front/Splash.h"

namespace tumbleberry {
namespace {

using Json = nlohmann::ordered_json;

// Exit status for bad arguments; a match that cannot be set up gives 1 instead.
constexpr int kBadUsage = 2;
constexpr float kFrame = 1.f / 60;
// A match that has not ended after this many frames (an hour of play) is
// reported as stalled instead of running for ever.
constexpr long kMaxFrames = 60L * 60 * 60;
constexpr int kMaxMatches = 100000;

// Both tables are indexed by versusType and must stay in step: entry 2 is 1v2, one purple fighter
// against two yellow.
const char* kVersusNames[4] = {"1v1", "2v2", "1v2", "2v1"};
const int kTeamSizes[4][2] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};

// Reads a whole number from lo to hi, both included. `out` may already be overwritten when this
// returns false, so use it only on success.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty()) return false;
  size_t used = 0;
  try {
    out = std::stoll(s, &used);
  } catch (...) {
    // stoll throws when there are no digits or the number does not fit a long long; both count as
    // a bad value.
    return false;
  }
  // stoll stops quietly at the first character that is not a digit, so "12x" is caught by
  // comparing the length used, 2, with the size, 3.
  return used == s.size() && out >= lo && out <= hi;
}

// Splits the value at commas and each part at its first colon: "3:5,7:2" gives fighter 3 at level
// 5 and fighter 7 at level 2.
bool ParseTeam(const std::string& key, const std::string& value, std::vector<SimFighter>& out, std::string& error) {
  // Starting empty means an option given twice keeps its last value instead of adding fighters.
  out.clear();
  size_t start = 0;
  while (true) {
    size_t comma = value.find(',', start);
    std::string part = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t colon = part.find(':');
    long long id = 0, level = 0;
    // An empty part has no colon, so an empty value or a trailing comma, as in "3:5,", is refused
    // here too.
    if (colon == std::string::npos || !ParseInt(part.substr(0, colon), 0, 10, id) ||
        !ParseInt(part.substr(colon + 1), 1, 5, level)) {
      error = key + " wants ID:LEVEL[,ID:LEVEL] with ID 0-10 and LEVEL 1-5, not '" + value + "'";
      return false;
    }
    out.push_back({static_cast<int>(id), static_cast<int>(level)});
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // CheckCombination relies on this limit: with one or two fighters a side, each pairing has an
  // entry in kTeamSizes.
  if (out.size() > 2) {
    error = key + " takes at most two fighters";
    return false;
  }
  return true;
}

// Settles the mode and team sizes once all options are known, and may change both in `o`.
// SetUpTeams relies on the result.
bool CheckCombination(SimOptions& o, std::string& error) {
  bool custom = o.versusSet || o.roundsSet || !o.purple.empty() || !o.yellow.empty();
  if (o.mode == Gameplay::BOTFIGHT) {
    // Only an attract match asked for by name clashes with other choices; when it is merely the
    // default, it gives way to a random arena below.
    if (o.modeSet && custom) {
      error = "--mode -1 is the attract match, which picks its own fighters, team sizes and rounds";
      return false;
    }
    if (!custom) return true;
    // Any choice of fighters or rounds plays a set match on a random variant.
    o.mode = Gameplay::MODE_RANDOM;
  }
  if (o.mode == Gameplay::MINIGAME) {
    // --rounds is let through here, but SetUpTeams sets the bonus stage to one round whatever it
    // says.
    if (o.versusSet || !o.yellow.empty() || o.purple.size() > 1) {
      error = "--mode -2 is the bonus stage: one purple fighter, no yellow team";
      return false;
    }
    return true;
  }
  if (!o.versusSet) {
    // Team sizes follow the fighters given; a side not given mirrors the other.
    int p = static_cast<int>(o.purple.empty() ? (o.yellow.empty() ? 1 : o.yellow.size()) : o.purple.size());
    // Two yellow fighters alone give p = 2 and y = 2, so 2v2 with a random purple pair; one purple
    // and two yellow give 1v2.
    int y = static_cast<int>(o.yellow.empty() ? p : o.yellow.size());
    for (int v = 0; v < 4; ++v)
      if (kTeamSizes[v][0] == p && kTeamSizes[v][1] == y) o.versusType = v;
  }
  const int* sizes = kTeamSizes[o.versusType];
  // A side left empty fits any size, as SetUpTeams fills it with random fighters.
  if ((!o.purple.empty() && static_cast<int>(o.purple.size()) != sizes[0]) ||
      (!o.yellow.empty() && static_cast<int>(o.yellow.size()) != sizes[1])) {
    error = std::string("the fighters given do not fit --versus ") + kVersusNames[o.versusType];
    return false;
  }
  return true;
}

// One simulated match in a runtime of its own.
class SimMatch {
 public:
  // Keeps a reference to the options, which must outlive the match.
  SimMatch(const SimOptions& o, uint64_t seed) : o_(o), seed_(seed) {}

  Json Run(long& frames, std::string& error);

 private:
  SimFighter RandomFighter() const { return {engine::Random::Range(0, 9), 5}; }
  // Draws the arena first, then the missing fighters, purple before yellow. Changing the order or
  // number of draws changes what a given seed plays.
  void SetUpTeams(GameData& gd);
  // Called through Gameplay::onRoundEnd; it collects the results and sets done_, which ends the
  // loop in Run.
  void OnRound(Gameplay& g, const Gameplay::RoundResult& r);

  const SimOptions& o_;
  uint64_t seed_;
  // The arena actually played, drawn at random for MODE_RANDOM.
  int variant_ = 0;
  Json rounds_ = Json::array();
  // Copy of the first round's record, from which the match line takes its line-ups.
  Json first_;
  std::string winner_ = "none";
  bool done_ = false;
};

// No team means a draw; a team with any id other than purple's is reported as yellow.
const char* SideName(const Team* t) {
  if (!t) return "draw";
  return t->id == Team::PURPLE ? "purple" : "yellow";
}

// Lists a team's fighters as they stand at the end of the round. A fighter that is gone is left
// out, and one without a controller has level 0.
Json Fighters(const Team& t) {
  Json list = Json::array();
  for (auto& ref : t.chars)
    if (Character* c = ref.get())
      list.push_back({{"id", c->id}, {"level", c->player ? c->player->botLevel : 0}});
  return list;
}

void SimMatch::SetUpTeams(GameData& gd) {
  gd.isAttractMode = false;
  gd.isArcade = o_.mode == Gameplay::MINIGAME;
  gd.arcadeCurStage = 0;
  gd.arcadeRage = 0;
  gd.curRound = 1;
  // Controllers are appended below, so both sides must start empty.
  for (auto& side : gd.players) side.clear();
  gd.gameMode = o_.mode;
  if (o_.mode == Gameplay::BOTFIGHT) {
    variant_ = Gameplay::BOTFIGHT;
    // Leaves the player lists empty and sets no team sizes or rounds, since the attract match
    // picks its own.
    return;
  }
  variant_ = o_.mode == Gameplay::MODE_RANDOM ? engine::Random::Range(0, 4) : o_.mode;
  gd.gameMode = variant_;
  gd.versusType = o_.versusType;
  gd.maxScore = o_.rounds;
  int sizes[2] = {kTeamSizes[o_.versusType][0], kTeamSizes[o_.versusType][1]};
  // The bonus stage ignores versusType and plays a lone purple fighter for a single round.
  if (o_.mode == Gameplay::MINIGAME) {
    sizes[0] = 1;
    sizes[1] = 0;
    gd.maxScore = 1;
  }
  const std::vector<SimFighter>* given[2] = {&o_.purple, &o_.yellow};
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < sizes[side]; ++k) {
      // Given fighters fill the first places; a random one is drawn only for a place without a
      // choice, so naming fighters also shifts later draws.
      SimFighter f = k < static_cast<int>(given[side]->size()) ? (*given[side])[k] : RandomFighter();
      Controller* c = gd.CreateBotController();
      c->teamId = side == 0 ? Team::PURPLE : Team::YELLOW;
      c->charId = f.id;
      c->botLevel = f.level;
      c->playerNumber = 0;
      gd.players[side].emplace_back(c);
    }
  }
}

// Adds one round to the record and, on the last one, notes the winner and stops the loop in Run.
void SimMatch::OnRound(Gameplay& g, const Gameplay::RoundResult& r) {
  // The number is taken before the round is appended, so it counts from 1. Time left is cut off at
  // 0 and rounded to hundredths: 12.346 becomes 12.35.
  Json round = {{"round", static_cast<int>(rounds_.size()) + 1},
                {"variant", g.mode},
                {"purple", Fighters(g.teams[0])},
                {"yellow", Fighters(g.teams[1])},
                {"winner", SideName(r.winner)},
                {"hp", {g.teams[0].hp, g.teams[1].hp}},
                {"timeLeft", std::round(static_cast<double>(std::max(0.f, g.gameTime)) * 100) / 100}};
  if (g.mode == Gameplay::MINIGAME) round["timeLeft"] = nullptr;
  // Must come before the push below, which moves `round` away.
  if (first_.is_null()) first_ = round;
  rounds_.push_back(std::move(round));
  if (!r.matchOver) return;
  done_ = true;
  winner_ = r.tie ? "tie" : SideName(r.matchWinner);
}

// Sets up, plays and reports one match. On a setup error it fills `error` and returns null, before
// any frame has run.
Json SimMatch::Run(long& frames, std::string& error) {
  // Seeded before anything else, so that all later draws, those of the setup included, follow from
  // the seed.
  engine::Random::SetSeed(seed_);
  // Scores and coins are static and would otherwise carry over from the previous match.
  Gameplay::scores = {0, 0};
  Splash::coin = 0;
  engine::Runtime rt;
  rt.AddSystem(std::make_unique<engine::Input>());
  rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
  rt.scenes().Register(kMatchSceneName, [](engine::Runtime& r) {
    CreatePersistentManagers(r);
    BuildMatchScene(r);
  });
  // The managers are needed before the scene loads: the load error is checked and the teams are
  // stored in GameData first.
  CreatePersistentManagers(rt);
  GameData* gd = GameData::instance;
  if (!gd || !gd->loadError().empty()) {
    error = gd ? gd->loadError() : "game data: cannot be used";
    return {};
  }
  if (TextData::instance) TextData::instance->LoadTextData();
  EnsureMatchManagers(rt);
  SetUpTeams(*gd);
  if (Background::instance) {
    // The bonus stage and the attract match have negative variants, so they get EARTH, as does a
    // variant above NEPTUNE.
    int planet = variant_ >= 0 && variant_ <= Background::NEPTUNE ? variant_ : Background::EARTH;
    Background::instance->SetId(planet);
  }
  // Set before the scene loads, so that no round can end unheard.
  Gameplay::onRoundEnd = [this](Gameplay& g, const Gameplay::RoundResult& r) { OnRound(g, r); };
  rt.scenes().LoadNow(kMatchSceneName);
  frames = 0;
  // Each pass advances 1/60 s of play however long it takes to compute, so a match runs as fast as
  // the machine allows.
  while (!done_ && frames < kMaxFrames) {
    rt.Frame(kFrame);
    ++frames;
  }
  // The callback holds a pointer to this match, which is gone after its turn in RunSimMatches.
  Gameplay::onRoundEnd = nullptr;

  // A random arena is reported as the variant drawn, so the line tells which one was played.
  Json line = {{"seed", seed_}, {"mode", o_.mode == Gameplay::MODE_RANDOM ? variant_ : o_.mode}};
  if (o_.mode != Gameplay::MINIGAME) {
    int versus = o_.mode == Gameplay::BOTFIGHT ? GameData::ONEVONE : o_.versusType;
    line["versus"] = kVersusNames[versus];
  }
  // Without a finished round there is no line-up to copy, and the lists stay empty.
  line["purple"] = first_.is_null() ? Json::array() : first_["purple"];
  line["yellow"] = first_.is_null() ? Json::array() : first_["yellow"];
  line["rounds"] = rounds_;
  line["winner"] = done_ ? winner_ : "stalled";
  line["coins"] = Splash::coin;
  if (o_.mode == Gameplay::MINIGAME) line["rage"] = gd->arcadeRage;
  line["frames"] = frames;
  return line;
}

}  // namespace

// Reads the options in any order; a repeated one overrides the earlier. On failure `error` is set
// and `out` may be half filled.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error) {
  out = SimOptions{};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& key = args[i];
    if (key == "--json") {
      out.json = true;
      continue;
    }
    bool known = key == "--matches" || key == "--seed" || key == "--mode" || key == "--versus" ||
                 key == "--rounds" || key == "--purple" || key == "--yellow";
    if (!known) {
      error = "unknown option '" + key + "'";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = key + " needs a value";
      return false;
    }
    // Takes the next argument as the value even if it looks like an option: "--seed --json" fails
    // as a bad number.
    const std::string& value = args[++i];
    long long n = 0;
    if (key == "--matches") {
      if (!ParseInt(value, 1, kMaxMatches, n)) {
        error = "--matches wants a number from 1 to " + std::to_string(kMaxMatches);
        return false;
      }
      out.matches = static_cast<int>(n);
    } else if (key == "--seed") {
      // The limit leaves room for adding the match index to the seed without wrapping round 64
      // bits.
      if (!ParseInt(value, 0, (1LL << 62), n)) {
        error = "--seed wants a whole number of 0 or more";
        return false;
      }
      out.seed = static_cast<uint64_t>(n);
    } else if (key == "--mode") {
      // The range alone would let through the gap between CHAOS and MODE_RANDOM, such as 50, so
      // that is refused separately.
      if (!ParseInt(value, -2, Gameplay::MODE_RANDOM, n) || (n > Gameplay::CHAOS && n != Gameplay::MODE_RANDOM)) {
        error = "--mode wants -2 (bonus stage), -1 (attract match), an arena variant 0-5 or 99 (random)";
        return false;
      }
      out.mode = static_cast<int>(n);
      out.modeSet = true;
    } else if (key == "--versus") {
      int v = -1;
      for (int k = 0; k < 4; ++k)
        if (value == kVersusNames[k]) v = k;
      if (v < 0) {
        error = "--versus wants 1v1, 2v2, 1v2 or 2v1";
        return false;
      }
      out.versusType = v;
      out.versusSet = true;
    } else if (key == "--rounds") {
      if (!ParseInt(value, 1, 5, n)) {
        error = "--rounds wants the rounds to win, 1 to 5";
        return false;
      }
      out.rounds = static_cast<int>(n);
      out.roundsSet = true;
    } else if (!ParseTeam(key, value, key == "--purple" ? out.purple : out.yellow, error)) {
      return false;
    }
  }
  // Checked last, because an option may clash with one that comes after it.
  return CheckCombination(out, error);
}

// Plays the matches in turn, printing each line as soon as its match is done, and then the totals.
// Returns 1 at the first setup error, without a summary.
int RunSimMatches(const SimOptions& options, std::ostream& out) {
  std::clock_t start = std::clock();
  int wins[2] = {0, 0}, draws = 0, stalled = 0;
  long totalFrames = 0;
  size_t totalRounds = 0;
  for (int m = 0; m < options.matches; ++m) {
    // Match m of seed S plays exactly as a single match of seed S + m.
    SimMatch match(options, options.seed + static_cast<uint64_t>(m));
    long frames = 0;
    std::string error;
    Json line = match.Run(frames, error);
    if (!error.empty()) {
      std::cerr << "tumbleberry: sim: " << error << "\n";
      return 1;
    }
    out << line.dump() << "\n";
    totalFrames += frames;
    totalRounds += line["rounds"].size();
    const std::string winner = line["winner"];
    if (winner == "purple") ++wins[0];
    else if (winner == "yellow") ++wins[1];
    else if (winner == "tie") ++draws;
    else ++stalled;
  }
  // std::clock measures processor time used, not time passed.
  double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  // Needs at least one match. For example, 7 rounds over 3 matches are shown as 2.333.
  double averageRounds = static_cast<double>(totalRounds) / options.matches;
  if (options.json) {
    Json summary = {{"summary", true},         {"matches", options.matches}, {"purpleWins", wins[0]},
                    {"yellowWins", wins[1]},   {"draws", draws},             {"stalled", stalled},
                    {"averageRounds", std::round(averageRounds * 1000) / 1000},
                    {"frames", totalFrames},   {"cpuSeconds", std::round(cpu * 1000) / 1000}};
    out << summary.dump() << "\n";
  } else {
    char avg[32];
    std::snprintf(avg, sizeof avg, "%.3f", averageRounds);
    char secs[32];
    std::snprintf(secs, sizeof secs, "%.3f", cpu);
    out << "summary: " << options.matches << " matches, purple " << wins[0] << ", yellow " << wins[1]
        << ", draws " << draws << ", stalled " << stalled << ", average rounds " << avg << ", frames "
        << totalFrames << ", cpu seconds " << secs << "\n";
  }
  return 0;
}

// Returns the exit status: 0 when all matches were played, 1 for a setup error, kBadUsage for bad
// arguments.
int RunSim(const std::vector<std::string>& args) {
  SimOptions options;
  std::string error;
  if (!ParseSimOptions(args, options, error)) {
    std::cerr << "tumbleberry: sim: " << error << "\n";
    return kBadUsage;
  }
  // The matches' own log lines would drown the results.
  engine::SetLogQuiet(true);
  int status = RunSimMatches(options, std::cout);
  engine::SetLogQuiet(false);
  return status;
}

}  // namespace tumbleberry
