/*
 * Records a match as a replay or steps through one again, starting from the moment the match scene
 * is built. The builder wrapped by WrapMatchScene calls BeginMatch, which fixes seed, clocks and
 * physics before the scene exists. The frame and step hooks then work only while inMatch_ is set
 * and over_ is not: recording appends to recording_, while playback counts and compares hashes.
 * EndFrame closes the match once the tally reports its end. OnSceneLoaded keeps lastScene_, by
 * which the next build is judged a new match or a further round.
 */
#include "app/MatchTape.h"

#include "app/MatchHash.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "input/Controller.h"
#include "match/Backdrop.h"
#include "match/Gameplay.h"
#include "match/MatchScene.h"
#include "persist/Splash.h"
#include "ui/ScreenTransititon.h"

namespace tumbleberry {
MatchTape::MatchTape(engine::Runtime& rt, std::function<void(const Replay&)> onMatchOver)
    : rt_(rt), onMatchOver_(std::move(onMatchOver)) {}

MatchTape::MatchTape(engine::Runtime& rt, const Replay& replay) : rt_(rt), playing_(&replay) {}

// The old builder is copied out before the name is registered again, so the new one can still call
// it. Without a registered builder nothing is wrapped.
void MatchTape::WrapMatchScene() {
  auto& scenes = rt_.scenes();
  engine::Scenes::Builder inner = scenes.builder(kMatchSceneName);
  if (!inner) return;
  scenes.Register(kMatchSceneName, [this, inner](engine::Runtime& r) {
    // A round after the first rebuilds the scene within the same match; a
    // rematch rebuilds it after the end.
    if (lastScene_ != kMatchSceneName || over_) BeginMatch();
    inner(r);
  });
}

// Must run before the wrapped builder, so that whatever the scene draws at random while being
// built already comes from the match's seed.
void MatchTape::BeginMatch() {
  inMatch_ = true;
  over_ = false;
  frame_ = step_ = 0;
  seconds_ = 0;
  tally_.Reset();
  coinsAtStart_ = Splash::GetCoin();
  uint64_t seed = 0;
  if (playing_) {
    seed = playing_->seed;
    // Restores the fixed-step accumulator along with the rest, so the fixed steps fall in the same
    // frames as they did in the recording.
    rt_.time() = playing_->clocks;
  } else {
    recording_ = Replay();
    recording_.gameVersion = Constant::VERSION;
    recording_.firstScene = lastScene_.empty();
    recording_.clocks = rt_.time();
    seed = (static_cast<uint64_t>(engine::Random::Next()) << 32) | engine::Random::Next();
    recording_.seed = seed;
    NoteSetUp();
    input_.reset();
    if (const auto* in = rt_.GetSystem<engine::Input>()) input_.emplace(*in).Start();
  }
  // Recording passes through here too: both runs must start from a freshly seeded generator and a
  // renewed physics world, or their hashes would part.
  engine::Random::SetSeed(seed);
  if (auto* physics = rt_.GetSystem<engine::PhysicsWorld>()) physics->Renew();
}

// Relies on recording_ having just been cleared: where a manager is absent, its fields keep the
// defaults of Replay.
void MatchTape::NoteSetUp() {
  Replay& r = recording_;
  if (Backdrop::instance) r.planet = Backdrop::instance->id;
  if (ScreenTransititon::instance) r.transition = ScreenTransititon::instance->type;
  GameData* gd = GameData::instance;
  if (!gd) return;
  r.mode = gd->gameMode;
  r.versusType = gd->versusType;
  r.rounds = gd->maxScore;
  r.arcade = gd->isArcade;
  r.arcadeStage = gd->arcadeCurStage;
  r.arcadeRage = gd->arcadeRage;
  r.attract = gd->isAttractMode || gd->gameMode == Gameplay::BOTFIGHT;
  if (r.attract) return;  // the attract match picks its own fighters
  for (int side = 0; side < 2; ++side)
    for (const auto& ref : gd->players[static_cast<size_t>(side)])
      if (const Controller* c = ref.get())
        r.fighters.push_back({side, c->id, c->charId, c->botLevel, c->playerNumber, c->selectedBGMType});
}

// Although const, this changes the shared game data, and a failure can leave it partly set up. The
// old bots and both player lists go first, so only the recorded fighters remain.
bool MatchTape::ApplySetUp(std::string& error) const {
  GameData* gd = GameData::instance;
  if (!playing_ || !gd) {
    error = "no game data";
    return false;
  }
  const Replay& r = *playing_;
  gd->versusType = r.versusType;
  gd->maxScore = r.rounds;
  gd->curRound = 1;
  gd->gameMode = r.mode;
  gd->isArcade = r.arcade;
  gd->arcadeCurStage = r.arcadeStage;
  gd->arcadeRage = r.arcadeRage;
  gd->isAttractMode = r.attract;
  if (Backdrop::instance) Backdrop::instance->SetId(r.planet);
  if (ScreenTransititon::instance) ScreenTransititon::instance->type = r.transition;
  gd->ClearBots();
  for (auto& side : gd->players) side.clear();
  for (const ReplayFighter& f : r.fighters) {
    Controller* c = nullptr;
    if (f.device == Controller::BOT) {
      c = gd->CreateBotController();
    } else if (f.device == Controller::ARCADE) {
      c = gd->CreateArcadeController();
    } else {
      // A person's controller is not created here but looked up by its id among those plugged in.
      for (auto& ref : gd->controllers)
        if (ref && ref->id == f.device) c = ref.get();
    }
    if (!c) {
      error = "the match was played on a controller (" + std::to_string(f.device) + ") that its input never plugs in";
      return false;
    }
    c->teamId = f.side == 0 ? Team::PURPLE : Team::YELLOW;
    c->charId = f.charId;
    c->botLevel = f.level;
    c->playerNumber = f.playerNumber;
    c->selectedBGMType = f.music;
    gd->players[static_cast<size_t>(f.side)].emplace_back(c);
  }
  return true;
}

void MatchTape::BeginFrame() {
  if (!inMatch_ || over_) return;
  ++frame_;
  seconds_ += rt_.time().unscaledDeltaTime;
  if (playing_) return;
  // The count goes up first, so the first sample is stamped 1, and its length lands in
  // frameTimes[0].
  if (input_) input_->Sample(frame_);
  recording_.frameTimes.push_back(rt_.time().unscaledDeltaTime);
}

void MatchTape::FixedStep() {
  if (!inMatch_ || over_) return;
  uint32_t hash = MatchHash::Of(rt_);
  ++step_;
  if (!playing_) {
    recording_.hashes.push_back(hash);
    return;
  }
  size_t at = static_cast<size_t>(step_ - 1);
  // Only the first difference is kept. A step beyond the recording counts as one: with 100 hashes,
  // step 101 looks at index 100 and sets mismatch_ to 101.
  if (mismatch_ == 0 && (at >= playing_->hashes.size() || playing_->hashes[at] != hash)) {
    mismatch_ = step_;
    mismatchFrame_ = frame_;
    rt_.Quit();
  }
}

void MatchTape::EndFrame() {
  if (!inMatch_ || over_) return;
  if (!tally_.over()) return;
  over_ = true;
  if (playing_) return;
  recording_.result = Line();
  recording_.input = input_ ? input_->script() : std::string();
  if (onMatchOver_) onMatchOver_(recording_);
}

// Coins are counted as the change since BeginMatch: 40 then and 55 now give 15. The rage comes
// from the game data as it is now, not from the replay's opening value.
std::string MatchTape::Line() const {
  const Replay& r = playing_ ? *playing_ : recording_;
  int rage = GameData::instance ? GameData::instance->arcadeRage : 0;
  return tally_.Line(r.seed, r.mode, seconds_, Splash::coin - coinsAtStart_, rage).dump();
}

// WrapMatchScene needs the previous scene's name while building, so lastScene_ may change only
// once the new scene is loaded.
void MatchTape::OnSceneLoaded() {
  lastScene_ = rt_.scenes().activeName();
  // A match left before its end (a quit from the pause menu) is not kept.
  if (lastScene_ != kMatchSceneName) inMatch_ = false;
}

}  // namespace tumbleberry
