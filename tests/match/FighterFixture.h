#pragma once
// A match-sized runtime for the fighters and their ultras: physics, the
// shipped game data, the fighter registry, a match director that never runs
// its own set-up, the time-scale keeper and the sound manager (to read back
// what was played). Each frame is exactly one physics step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/DrawSystem.h"
#include "input/Controller.h"
#include "match/ArenaTemplates.h"
#include "match/AssetManager.h"
#include "match/Ball.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/Team.h"
#include "match/TimeScale.h"
#include "tests/support/GameFixture.h"

namespace fighter_test {

using namespace tumbleberry;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Runs one queued action in the frame routine, before any fighter's: where the
// match reads its input, after the frame's physics steps.
class InputDriver : public engine::Component {
 public:
  std::function<void()> next;
  void Update() override {
    if (!next) return;
    auto fn = std::move(next);
    next = nullptr;
    fn();
  }
};

class FighterTest : public testing_support::GameTest {
 protected:
  FighterTest() {
    world_ = &rt_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    rt_.CreateObject("GameData")->AddComponent<GameData>();
    rt_.CreateObject("SoundManager")->AddComponent<SoundManager>();
    AssetManager::Ensure(rt_);
    GameObject* g = rt_.CreateObject("Gameplay");
    game_ = &g->AddComponent<Gameplay>();
    game_->enabled = false;  // no scene set-up: each test lays out what it needs
    game_->teams[0] = Team(Team::PURPLE);
    game_->teams[1] = Team(Team::YELLOW);
    timeScale_ = &rt_.CreateObject("TimeScale")->AddComponent<TimeScale>();
    driver_ = &rt_.CreateObject("InputDriver")->AddComponent<InputDriver>();
  }

  // The art catalogue, so that animators play their states; made before the
  // fighters of a test that looks at animation states (it costs a copy of the catalogue).
  void UseArt() { rt_.AddSystem(std::make_unique<engine::DrawSystem>()).SetArt(Art()); }

  static const engine::ArtManifest& Art() {
    static const engine::ArtManifest art = [] {
      engine::ArtManifest a;
      std::string error;
      a.LoadFile(std::string(TB_SOURCE_ASSETS) + "/art/manifest.json", error);
      return a;
    }();
    return art;
  }

  Team* Purple() { return &game_->teams[0]; }
  Team* Yellow() { return &game_->teams[1]; }
  CharacterJson& Record(int id) { return GameData::instance->data.characters[static_cast<size_t>(id)]; }

  // A fighter of `charId` for `team`, placed at `pos` and listed in its team.
  Character* MakeFighter(int charId, Team* team, Vec2 pos = {0, -1.9f}) {
    Controller* con = &rt_.CreateObject("Controller")->AddComponent<Controller>();
    con->id = Controller::KEY1;
    con->charId = charId;
    con->slotNumber = static_cast<int>(team->chars.size()) + 1;
    GameObject* o = AssetManager::instance->GetCharPre(charId).Instantiate(pos);
    Character* c = o->GetComponent<Character>();
    c->Init(con, team);
    team->players.emplace_back(con);
    team->chars.emplace_back(c);
    game_->chars.emplace_back(c);
    return c;
  }

  Ball* MakeBall(Vec2 pos, Vec2 velocity = {0, 0}, int teamId = 0) {
    Ball* b = BallTemplate().Instantiate(pos)->GetComponent<Ball>();
    b->game = game_;
    b->SetVelocity(velocity);
    b->SetTeamId(teamId);
    if (!game_->ball) game_->ball = b;
    return b;
  }

  // One frame of exactly one physics step (0.02 s of game time at scale 1).
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) rt_.Frame(engine::Time::fixedDeltaTime);
  }
  // Frames until `seconds` of real time have passed.
  void Wait(float seconds) { Step(static_cast<int>(seconds / engine::Time::fixedDeltaTime + 0.5f)); }

  // Runs `fn` in the next frame where the match would read input.
  void InFrame(std::function<void()> fn) {
    driver_->next = std::move(fn);
    Step();
  }
  // A press and a release of the smash button one frame later, as the match applies them.
  void Swing(Character* c) {
    c->SetSmashState(Character::SS_READY);
    InFrame([c] { c->SetSmashState(Character::SS_SMASH); });
  }

  // Full rage and the ultra started through the match; the start's slow motion
  // is cut short so that the test's frames are game time again.
  void StartUltra(Character* c) {
    c->rage = Character::MAXRAGE;
    game_->StartUltra(c);
    timeScale_->CancelInvoke("Reset");
    timeScale_->Reset();
  }

  int CountPlayed(const std::string& clip) const {
    int n = 0;
    for (const auto& s : SoundManager::instance->playedSfx()) n += s == clip;
    return n;
  }

  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (GameObject* o : rt_.Objects())
      if (!o->isDestroyed())
        if (T* t = o->GetComponent<T>()) out.push_back(t);
    return out;
  }

  engine::PhysicsWorld* world_ = nullptr;
  Gameplay* game_ = nullptr;
  TimeScale* timeScale_ = nullptr;
  InputDriver* driver_ = nullptr;
};

}  // namespace fighter_test
