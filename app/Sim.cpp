/*
 * Plays computer matches without a window at a fixed frame length and reports each as a JSON line
 * or a table row. ParseSimOptions turns arguments into options, and RunSimMatches plays the
 * matches one after another or spreads them over workers. Each SimMatch seeds the random source,
 * builds its own runtime, sets up the teams and then collects results through Gameplay's static
 * callbacks while it checks the rules of play after every frame. Results reach one report function
 * in match order, whichever way they were played, and a broken rule makes the run's status 1.
 */
#include "app/Sim.h"

#include "app/SimWorkers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/RunStatics.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "input/Controller.h"
#include "match/Bot.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/MatchScene.h"
#include "presentation/MatchSceneBuilder.h"
#include "persist/TextData.h"
#include "presentation/background/Background.h"
#include "screens/front/BootScene.h"
#include "persist/Splash.h"

namespace tumbleberry {
namespace {

using Json = nlohmann::ordered_json;

// Kept apart from 1, which RunSimMatches returns for a run that failed or broke a rule.
constexpr int kBadUsage = 2;
// Every frame gets this length whatever the clock says, so the speed of the machine does not
// change a match.
constexpr float kFrame = 1.f / 60;
// A match that has not ended after this many frames (an hour of play) is
// reported as stalled instead of running for ever.
constexpr long kMaxFrames = 60L * 60 * 60;
constexpr int kMaxMatches = 100000;
constexpr int kMaxJobs = 64;

// Both tables are indexed by versusType and must keep the same order: entry 2 is "1v2" and {1, 2}.
const char* kVersusNames[4] = {"1v1", "2v2", "1v2", "2v1"};
const int kTeamSizes[4][2] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};

// Accepts a number only when it fills the whole string and lies in lo to hi, both included. On
// failure out may already hold the rejected value.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty()) return false;
  size_t used = 0;
  // std::stoll throws when there is no number or it does not fit; both count as a plain refusal.
  try {
    out = std::stoll(s, &used);
  } catch (...) {
    return false;
  }
  // std::stoll stops at the first character it cannot use, so "5x" parses as 5 with one character
  // used and is refused here.
  return used == s.size() && out >= lo && out <= hi;
}

// Splits at commas, then at the colon: "3:5,7:2" gives fighter 3 at level 5 and fighter 7 at level
// 2. An empty part, as after a trailing comma, has no colon and is an error, so a successful parse
// yields one or two fighters.
bool ParseTeam(const std::string& key, const std::string& value, std::vector<SimFighter>& out, std::string& error) {
  out.clear();
  size_t start = 0;
  while (true) {
    size_t comma = value.find(',', start);
    std::string part = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t colon = part.find(':');
    long long id = 0, level = 0;
    if (colon == std::string::npos || !ParseInt(part.substr(0, colon), 0, 10, id) ||
        !ParseInt(part.substr(colon + 1), 1, 5, level)) {
      error = key + " wants ID:LEVEL[,ID:LEVEL] with ID 0-10 and LEVEL 1-5, not '" + value + "'";
      return false;
    }
    out.push_back({static_cast<int>(id), static_cast<int>(level)});
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (out.size() > 2) {
    error = key + " takes at most two fighters";
    return false;
  }
  return true;
}

// Settles what the options mean together and may change o: it can replace the mode and work out
// versusType. SetUpTeams relies on its result when it indexes the team sizes.
bool CheckCombination(SimOptions& o, std::string& error) {
  bool custom = o.versusSet || o.roundsSet || !o.purple.empty() || !o.yellow.empty();
  if (o.mode == Gameplay::BOTFIGHT) {
    // The clash is an error only when the mode was asked for; a mode left at its default gives way
    // to the custom match below.
    if (o.modeSet && custom) {
      error = "--mode -1 is the attract match, which picks its own fighters, team sizes and rounds";
      return false;
    }
    if (!custom) return true;
    // Any choice of fighters or rounds plays a set match on a random variant.
    o.mode = Gameplay::MODE_RANDOM;
  }
  if (o.mode == Gameplay::MINIGAME) {
    if (o.versusSet || !o.yellow.empty() || o.purple.size() > 1) {
      error = "--mode -2 is the bonus stage: one purple fighter, no yellow team";
      return false;
    }
    return true;
  }
  // With only two yellow fighters given, p takes yellow's 2 and y is 2, which selects 2v2. With no
  // fighters at all both are 1, which selects 1v1.
  if (!o.versusSet) {
    // Team sizes follow the fighters given; a side not given mirrors the other.
    int p = static_cast<int>(o.purple.empty() ? (o.yellow.empty() ? 1 : o.yellow.size()) : o.purple.size());
    int y = static_cast<int>(o.yellow.empty() ? p : o.yellow.size());
    for (int v = 0; v < 4; ++v)
      if (kTeamSizes[v][0] == p && kTeamSizes[v][1] == y) o.versusType = v;
  }
  const int* sizes = kTeamSizes[o.versusType];
  // A side is either given in full or left empty for random fighters; one fighter for a side of
  // two is refused.
  if ((!o.purple.empty() && static_cast<int>(o.purple.size()) != sizes[0]) ||
      (!o.yellow.empty() && static_cast<int>(o.yellow.size()) != sizes[1])) {
    error = std::string("the fighters given do not fit --versus ") + kVersusNames[o.versusType];
    return false;
  }
  return true;
}

// Watches the match's ball: after every bounce its speed must be within the cap.
class BallSpeedWatch : public engine::Component, public engine::CollisionHandler {
 public:
  // The callback is held for as long as the component lives, so whatever it captures must outlive
  // the ball's scene.
  explicit BallSpeedWatch(std::function<void(float)> tooFast) : tooFast_(std::move(tooFast)) {}
  void OnCollisionEnter2D(const engine::Collision2D&) override {
    // The component sits on the ball's own object, so it finds the Ball beside it. The small
    // margin keeps float rounding at exactly the cap from counting as a broken rule.
    if (Ball* b = gameObject().GetComponent<Ball>(); b && b->Speed() > Ball::MAXSPEED + 1e-3f) tooFast_(b->Speed());
  }

 private:
  std::function<void(float)> tooFast_;
};

// One simulated match in a runtime of its own.
class SimMatch {
 public:
  // Only a reference to the options is kept, so they must outlive the match.
  SimMatch(const SimOptions& o, uint64_t seed) : o_(o), seed_(seed) {}

  // The match's line; `problems` gets every broken rule of play, `frames`
  // the frames it took.
  Json Run(long& frames, std::vector<std::string>& problems, std::string& error);

 private:
  // Draws from the seeded source, so the number and order of these calls are part of what a seed
  // means. Level 5 is the highest that ParseTeam accepts.
  SimFighter RandomFighter() const { return {engine::Random::Range(0, 9), 5}; }
  void SetUpTeams(GameData& gd);
  void OnRound(Gameplay& g, const Gameplay::RoundResult& r);
  void OnMoment(Gameplay::Moment m, int teamIdx, int id);
  // Hit points, rage and the ball, checked once a frame.
  void CheckFrame(Gameplay& g);
  // Each round builds new bots; the ones of a side without ultras are told so.
  void SilenceUltras(GameData& gd);
  // A broken rule, noted with the frame it was seen in.
  void Problem(const std::string& what);

  const SimOptions& o_;
  uint64_t seed_;
  int variant_ = 0;
  int rounds_ = 0;
  std::array<int, 2> scores_{0, 0};
  // Null until the first round ends; Run then prints an empty list in its place.
  std::array<Json, 2> firstIds_;
  std::map<int, int> ultras_;  // by fighter id: every fighter that played, used or not
  std::array<int, 2> goalHits_{0, 0};
  std::array<int, 2> minionKills_{0, 0};
  // Stands unless OnRound sees the match end, so a match cut off at the frame limit reports it.
  std::string winner_ = "stalled";
  bool done_ = false;
  engine::Ref<Ball> watchedBall_;
  // Points at the caller's list and is set at the start of Run; Problem must not be called before
  // that.
  std::vector<std::string>* problems_ = nullptr;
  long frame_ = 0;  // of the match
};

// Fighters whose reference no longer resolves are left out of the list.
Json Ids(const Team& t) {
  Json list = Json::array();
  for (auto& ref : t.chars)
    if (Character* c = ref.get()) list.push_back(c->id);
  return list;
}

// Writes the match's set-up into GameData before the scene is built. Players are cleared first, so
// the lists hold only the bots made here.
void SimMatch::SetUpTeams(GameData& gd) {
  gd.isAttractMode = false;
  gd.isArcade = o_.mode == Gameplay::MINIGAME;
  gd.arcadeCurStage = 0;
  gd.arcadeRage = 0;
  gd.curRound = 1;
  for (auto& side : gd.players) side.clear();
  gd.gameMode = o_.mode;
  // The attract match picks its own fighters and rounds, so the players stay empty, and versusType
  // and maxScore are left as they were.
  if (o_.mode == Gameplay::BOTFIGHT) {
    variant_ = Gameplay::BOTFIGHT;
    return;
  }
  // Only the random mode draws here, which shifts later draws: a seed that lands on variant 2 need
  // not give the same random fighters as that seed with --mode 2. o_.mode keeps the request, and
  // variant_ holds what is played.
  variant_ = o_.mode == Gameplay::MODE_RANDOM ? engine::Random::Range(0, 4) : o_.mode;
  gd.gameMode = variant_;
  gd.versusType = o_.versusType;
  gd.maxScore = o_.rounds;
  int sizes[2] = {kTeamSizes[o_.versusType][0], kTeamSizes[o_.versusType][1]};
  // The bonus stage has one purple fighter, no yellow side and a maxScore of 1, whatever
  // versusType and rounds say.
  if (o_.mode == Gameplay::MINIGAME) {
    sizes[0] = 1;
    sizes[1] = 0;
    gd.maxScore = 1;
  }
  const std::vector<SimFighter>* given[2] = {&o_.purple, &o_.yellow};
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < sizes[side]; ++k) {
      // Fighters given on the command line come first, and missing ones are drawn, purple before
      // yellow. In a 1v2 with only yellow given, one draw fills purple and yellow makes none.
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

// Runs from Gameplay::onRoundEnd. The ids are read from the teams in play and not from the
// options, because the attract match chooses its fighters itself.
void SimMatch::OnRound(Gameplay& g, const Gameplay::RoundResult& r) {
  if (rounds_++ == 0)
    for (int side = 0; side < 2; ++side) firstIds_[side] = Ids(g.teams[side]);
  // try_emplace leaves an existing count alone and adds a zero for a fighter that has not used an
  // ultra, so the line lists everyone who played.
  for (auto& ref : g.chars)
    if (Character* c = ref.get()) ultras_.try_emplace(c->id, 0);
  scores_ = r.scores;
  if (!r.matchOver) return;
  // Ends the frame loop in Run once the current frame is finished.
  done_ = true;
  winner_ = r.tie ? "tie" : (r.matchWinner && r.matchWinner->id == Team::YELLOW ? "yellow" : "purple");
}

void SimMatch::OnMoment(Gameplay::Moment m, int teamIdx, int id) {
  // A moment may carry an index that is no side; the check keeps it from indexing the two-element
  // arrays.
  bool side = teamIdx == 0 || teamIdx == 1;
  // Counted by fighter id and not by side, so the same fighter on both teams shares one count.
  if (m == Gameplay::Moment::ULTRA) ++ultras_[id];
  if (m == Gameplay::Moment::GOAL_HIT && side) ++goalHits_[static_cast<size_t>(teamIdx)];
  if (m == Gameplay::Moment::MINION_KILL && side) ++minionKills_[static_cast<size_t>(teamIdx)];
}

void SimMatch::SilenceUltras(GameData& gd) {
  for (int side = 0; side < 2; ++side) {
    if (!o_.noUltra[static_cast<size_t>(side)]) continue;
    // The bots are reached through their controllers, and a controller without a bot at the moment
    // is passed over. Run calls this after every frame, so bots built for a later round are
    // reached too.
    for (auto& ref : gd.players[static_cast<size_t>(side)])
      if (Controller* c = ref.get(); c && c->bot) c->bot->ultraChance = 0;
  }
}

void SimMatch::Problem(const std::string& what) {
  constexpr size_t kMostPerMatch = 10;  // one broken rule tends to repeat every frame
  // Later problems are dropped, but one is enough to fail the run. Frames count from 0, so a rule
  // broken in the first frame reads "frame 0".
  if (problems_->size() < kMostPerMatch) problems_->push_back("frame " + std::to_string(frame_) + ": " + what);
}

// Both ends of the ranges are allowed: 0 and MAXHP are valid hit points, and 0 and MAXRAGE are
// valid rage.
void SimMatch::CheckFrame(Gameplay& g) {
  for (const Team& t : g.teams)
    if (t.idx >= 0 && (t.hp < 0 || t.hp > Team::MAXHP))
      Problem(std::string(t.idx == 0 ? "purple" : "yellow") + " hit points " + std::to_string(t.hp));
  for (auto& ref : g.chars)
    if (Character* c = ref.get(); c && (c->rage < 0 || c->rage > Character::MAXRAGE))
      Problem("fighter " + std::to_string(c->id) + " rage " + std::to_string(c->rage));
  Ball* b = g.ball.get();
  // Comparing with the ball already watched gives each ball one watcher; without it every frame
  // would add another and repeat each report.
  if (!b || b == watchedBall_.get()) return;
  // A new round's scene: watch its ball.
  watchedBall_ = b;
  // Capturing this is sound because the runtime that holds the ball is local to Run and is
  // destroyed before the SimMatch.
  b->gameObject().AddComponent<BallSpeedWatch>([this](float speed) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "ball left a bounce at %.2f", speed);
    Problem(buf);
  });
}

// The order matters: seed and statics first, then the managers, the set-up, the callbacks and last
// the scene, which is built from that set-up. If the game data cannot be used, it fills error and
// returns a null line before any callback is set.
Json SimMatch::Run(long& frames, std::vector<std::string>& problems, std::string& error) {
  problems_ = &problems;
  // Seeded before the runtime and managers exist, so any draw made while they are set up also
  // follows from the seed.
  engine::Random::SetSeed(seed_);
  RunStatics::Reset();
  engine::Runtime rt;
  rt.AddSystem(std::make_unique<engine::Input>());
  rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
  rt.scenes().Register(kMatchSceneName, [](engine::Runtime& r) {
    CreatePersistentManagers(r);
    BuildMatchScene(r);
  });
  // The scene's builder makes the same call, but GameData is needed before that, to hold the
  // teams.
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
    // An arena variant doubles as the planet's id when it is in range; the attract match (-1) and
    // the bonus stage (-2) fall back to EARTH.
    int planet = variant_ >= 0 && variant_ <= Background::NEPTUNE ? variant_ : Background::EARTH;
    Background::instance->SetId(planet);
  }
  // Set before the scene loads, so that events are heard from the start.
  Gameplay::onRoundEnd = [this](Gameplay& g, const Gameplay::RoundResult& r) { OnRound(g, r); };
  Gameplay::onMoment = [this](Gameplay::Moment m, int teamIdx, int id) { OnMoment(m, teamIdx, id); };
  rt.scenes().LoadNow(kMatchSceneName);
  for (frame_ = 0; !done_ && frame_ < kMaxFrames; ++frame_) {
    rt.Frame(kFrame);
    if (Gameplay::instance) CheckFrame(*Gameplay::instance);
    SilenceUltras(*gd);
  }
  // The loop's increment runs after the deciding frame too, so this is the number of frames
  // played: 600 of them make 10 seconds.
  frames = frame_;
  // The callbacks are static and capture this match, so leaving them set would let a later match
  // call into a destroyed object.
  Gameplay::onRoundEnd = nullptr;
  Gameplay::onMoment = nullptr;
  if (!done_) Problem("the match did not end within an hour of play");

  Json ultras = Json::object();
  // The map is ordered by number and the JSON object keeps insertion order, so fighter 2 comes
  // before fighter 10.
  for (auto [id, count] : ultras_) ultras[std::to_string(id)] = count;
  Json line = {{"seed", seed_},
               {"mode", o_.mode == Gameplay::MODE_RANDOM ? variant_ : o_.mode},
               {"purple", firstIds_[0].is_null() ? Json::array() : firstIds_[0]},
               {"yellow", firstIds_[1].is_null() ? Json::array() : firstIds_[1]},
               {"winner", winner_},
               {"scores", scores_},
               {"rounds", rounds_},
               {"coins", Splash::coin},
               {"sim_seconds", std::round(frames * static_cast<double>(kFrame) * 100) / 100},
               {"ultras", ultras},
               {"goal_hits", goalHits_},
               {"minion_kills", minionKills_}};
  // This key appears only on bonus stage lines, so a reader must not expect it elsewhere.
  if (o_.mode == Gameplay::MINIGAME) line["arcade_rage"] = gd->arcadeRage;
  return line;
}

// A match's line and what the run reports beside it.
struct PlayedMatch {
  Json line;
  long frames = 0;
  std::vector<std::string> problems;
  std::string error;
};

PlayedMatch PlayMatch(const SimOptions& options, int m) {
  // Called before Run seeds the random source, so draws made by the hook do not shift the match.
  if (options.beforeMatch) options.beforeMatch(m);
  // Match m of seed S plays exactly as a single match of seed S + m.
  SimMatch match(options, options.seed + static_cast<uint64_t>(m));
  PlayedMatch played;
  played.line = match.Run(played.frames, played.problems, played.error);
  return played;
}

// How a worker hands a match back to the parent.
std::string Encode(const PlayedMatch& p) {
  // Decode reads these same four keys, so a field added to PlayedMatch has to be added in both
  // places.
  return Json{{"line", p.line}, {"frames", p.frames}, {"problems", p.problems}, {"error", p.error}}.dump();
}

PlayedMatch Decode(const std::string& text) {
  PlayedMatch p;
  // Catches text that is not JSON, a missing key and a value of the wrong type alike.
  try {
    Json j = Json::parse(text);
    p.line = j.at("line");
    p.frames = j.at("frames").get<long>();
    p.problems = j.at("problems").get<std::vector<std::string>>();
    p.error = j.at("error").get<std::string>();
  } catch (const Json::exception&) {
    // Drops fields filled before the failure, so only the error is left, and report stops the run
    // on it.
    p = PlayedMatch{};
    p.error = "a worker sent a damaged match";
  }
  return p;
}

// A list of fighter ids as "3+7".
std::string JoinIds(const Json& ids) {
  // Fighters 3 and 7 give "3+7"; an empty team, as yellow's in the bonus stage, gives "-" so that
  // the column is not blank.
  std::string out;
  for (const Json& id : ids) out += (out.empty() ? "" : "+") + std::to_string(id.get<int>());
  return out.empty() ? "-" : out;
}

std::string Pair(const Json& pair) { return std::to_string(pair[0].get<int>()) + "-" + std::to_string(pair[1].get<int>()); }

void PrintTableHeader(std::ostream& out) {
  char buf[160];
  // The column widths must match those in PrintTableRow, or the headings drift away from their
  // values.
  std::snprintf(buf, sizeof buf, "%5s %8s %5s %-7s %-7s %-7s %6s %6s %5s %8s %6s %7s  %s\n", "match", "seed", "mode",
                "purple", "yellow", "winner", "scores", "rounds", "coins", "seconds", "goals", "minions", "ultras");
  out << buf;
}

// Needs the "match" key, which SimMatch::Run does not write; report adds it before calling this.
void PrintTableRow(const Json& line, std::ostream& out) {
  std::string ultras;
  for (auto& [id, count] : line["ultras"].items())
    ultras += (ultras.empty() ? "" : " ") + id + ":" + std::to_string(count.get<int>());
  char buf[256];
  std::snprintf(buf, sizeof buf, "%5d %8llu %5d %-7s %-7s %-7s %6s %6d %5d %8.2f %6s %7s  %s\n", line["match"].get<int>(),
                static_cast<unsigned long long>(line["seed"].get<uint64_t>()), line["mode"].get<int>(),
                JoinIds(line["purple"]).c_str(), JoinIds(line["yellow"]).c_str(),
                line["winner"].get<std::string>().c_str(), Pair(line["scores"]).c_str(), line["rounds"].get<int>(),
                line["coins"].get<int>(), line["sim_seconds"].get<double>(), Pair(line["goal_hits"]).c_str(),
                Pair(line["minion_kills"]).c_str(), ultras.c_str());
  out << buf;
}

}  // namespace

// Starts from default options and stops at the first error, leaving out partly filled. When an
// option with a plain value is repeated, the last one wins.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& out, std::string& error) {
  out = SimOptions{};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& key = args[i];
    if (key == "--json") {
      out.json = true;
      continue;
    }
    // Checked before the value is looked for, so a mistyped option at the end is called unknown
    // and not short of a value.
    bool known = key == "--matches" || key == "--jobs" || key == "--seed" || key == "--mode" || key == "--versus" ||
                 key == "--rounds" || key == "--purple" || key == "--yellow" || key == "--no-ultra";
    if (!known) {
      error = "unknown option '" + key + "'";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = key + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    long long n = 0;
    if (key == "--matches") {
      if (!ParseInt(value, 1, kMaxMatches, n)) {
        error = "--matches wants a number from 1 to " + std::to_string(kMaxMatches);
        return false;
      }
      out.matches = static_cast<int>(n);
    } else if (key == "--jobs") {
      if (!ParseInt(value, 1, kMaxJobs, n)) {
        error = "--jobs wants a number of workers from 1 to " + std::to_string(kMaxJobs);
        return false;
      }
      out.jobs = static_cast<int>(n);
    } else if (key == "--seed") {
      // The limit leaves ample room in 64 bits for the match number that PlayMatch adds to the
      // seed.
      if (!ParseInt(value, 0, (1LL << 62), n)) {
        error = "--seed wants a whole number of 0 or more";
        return false;
      }
      out.seed = static_cast<uint64_t>(n);
    } else if (key == "--mode") {
      // The range alone would admit the numbers between CHAOS and MODE_RANDOM, such as 42, so the
      // second test closes that gap.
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
    } else if (key == "--no-ultra") {
      if (value != "purple" && value != "yellow" && value != "both") {
        error = "--no-ultra wants purple, yellow or both";
        return false;
      }
      // "purple" sets only the first flag, "yellow" only the second and "both" sets the two.
      // Repeated options add up instead of replacing each other.
      out.noUltra[0] = out.noUltra[0] || value != "yellow";
      out.noUltra[1] = out.noUltra[1] || value != "purple";
    } else if (!ParseTeam(key, value, key == "--purple" ? out.purple : out.yellow, error)) {
      return false;
    }
  }
  // Left until all arguments are read, because --versus may come before or after the fighters it
  // has to fit.
  return CheckCombination(out, error);
}

int RunSimMatches(const SimOptions& options, std::ostream& out) {
  auto start = std::chrono::steady_clock::now();
  double simSeconds = 0;
  bool broken = false;
  if (!options.json) PrintTableHeader(out);
  // Takes match m's result, in match order; false once the run cannot go on.
  auto report = [&](int m, const PlayedMatch& played) {
    // An error means there is no usable line, so the run stops; broken rules, in contrast, are
    // printed and the remaining matches are still played.
    if (!played.error.empty()) {
      std::cerr << "tumbleberry: sim: " << played.error << "\n";
      return false;
    }
    // Put in first because the JSON type keeps insertion order, which makes "match" the first key
    // of every line.
    Json numbered = {{"match", m}};
    numbered.update(played.line);
    if (options.json)
      out << numbered.dump() << "\n";
    else
      PrintTableRow(numbered, out);
    simSeconds += played.frames * static_cast<double>(kFrame);
    for (const std::string& p : played.problems)
      std::cerr << "tumbleberry: sim: match " << m << " (seed " << options.seed + static_cast<uint64_t>(m) << "): " << p
                << "\n";
    broken = broken || !played.problems.empty();
    return true;
  };
  // More workers than matches would leave some idle; --jobs 8 with 3 matches uses 3.
  const int jobs = std::min(options.jobs, options.matches);
  if (jobs <= 1) {
    for (int m = 0; m < options.matches; ++m)
      if (!report(m, PlayMatch(options, m))) return 1;
  } else {
    // Once a report has failed, the callback ignores later results, so only the first error is
    // printed.
    bool failed = false;
    std::string error;
    bool finished = SimWorkers::Run(
        jobs, options.matches, [&](int m) { return Encode(PlayMatch(options, m)); },
        [&](int m, const std::string& result) { failed = failed || !report(m, Decode(result)); }, error);
    if (!finished) std::cerr << "tumbleberry: sim: " << error << "\n";
    // Returns before the summary, so a run that stopped early prints no totals.
    if (!finished || failed) return 1;
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Play time summed over all matches against elapsed time: 600 seconds of play in 2 seconds gives
  // 300. The test avoids dividing by zero.
  double speed = wall > 0 ? simSeconds / wall : 0;
  if (options.json) {
    // The "summary" key lets a reader tell this last line from the match lines.
    Json summary = {{"summary", true},
                    {"matches", options.matches},
                    {"sim_seconds", std::round(simSeconds * 100) / 100},
                    {"wall_seconds", std::round(wall * 1000) / 1000},
                    {"speed", std::round(speed * 10) / 10}};
    out << summary.dump() << "\n";
  } else {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%d matches, %.2f s of play in %.3f s: %.1f times real time\n", options.matches,
                  simSeconds, wall, speed);
    out << buf;
  }
  // A broken rule of play fails the run, so scripts and CI notice it.
  return broken ? 1 : 0;
}

// The command's exit status: 0 for a good run, 1 for a failed run or a broken rule, 2 for bad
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
