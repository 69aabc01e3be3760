#pragma once
// A runtime that plays the real "Gameplay" scene: physics, the run's
// managers, and helpers that put people or computer players on the teams and
// load a round of a given arena.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "input/Controller.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "match/MatchScene.h"
#include "presentation/MatchSceneBuilder.h"
#include "match/Team.h"
#include "presentation/background/Background.h"
#include "screens/front/BootScene.h"
#include "ui/ScreenTransititon.h"
#include "persist/Splash.h"
#include "tests/support/GameFixture.h"

namespace gameplay_test {

using namespace tumbleberry;
using engine::Vec2;

class GameplayTest : public testing_support::GameTest {
 protected:
  GameplayTest() {
    rt_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    rt_.scenes().Register(kMatchSceneName, [](engine::Runtime& r) {
      CreatePersistentManagers(r);
      BuildMatchScene(r);
    });
    // Where a match may go next; empty scenes are enough here.
    for (const char* s : {"Title", "Opening", "ArcadeEnemy", "MainMenu", "StageSelect", "Thanks", "Continue"})
      rt_.scenes().Register(s, [](engine::Runtime& r) { CreatePersistentManagers(r); });
    CreatePersistentManagers(rt_);
    EnsureMatchManagers(rt_);
    gd_ = GameData::instance;
    Gameplay::scores = {0, 0};
    Splash::SetCoin(0);
  }
  ~GameplayTest() override {
    Gameplay::scores = {0, 0};
    Gameplay::onRoundEnd = nullptr;
    engine::Time::SetTimeScale(1);
  }

  // People on the two keyboard key sets, one per team, with these fighters.
  void Humans(int purpleChar, int yellowChar) {
    for (auto& side : gd_->players) side.clear();
    const int chars[2] = {purpleChar, yellowChar};
    for (int side = 0; side < 2; ++side) {
      Controller* c = gd_->controllers[side].get();
      c->teamId = side == 0 ? Team::PURPLE : Team::YELLOW;
      c->charId = chars[side];
      c->playerNumber = side + 1;
      gd_->players[side].emplace_back(c);
    }
    gd_->versusType = GameData::ONEVONE;
  }

  // Computer players (level 1) with these fighters; an empty list leaves the team empty.
  void Bots(const std::vector<int>& purple, const std::vector<int>& yellow) {
    for (auto& side : gd_->players) side.clear();
    const std::vector<int>* lists[2] = {&purple, &yellow};
    for (int side = 0; side < 2; ++side)
      for (int id : *lists[side]) {
        Controller* c = gd_->CreateBotController();
        c->teamId = side == 0 ? Team::PURPLE : Team::YELLOW;
        c->charId = id;
        c->botLevel = 1;
        gd_->players[side].emplace_back(c);
      }
  }

  // Loads a round of arena `mode` on `planet` (the variant's own planet by default).
  Gameplay& Load(int mode, int planet = -1, int maxScore = 2) {
    gd_->gameMode = mode;
    gd_->maxScore = maxScore;
    Background::instance->SetId(planet >= 0 ? planet : (mode >= 0 && mode <= 5 ? mode : 0));
    rt_.scenes().LoadNow(kMatchSceneName);
    Frames(1);  // the director's set-up runs when the scene starts
    return *Gameplay::instance;
  }

  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

  // Loads and plays the start sequence until the round is active.
  Gameplay& Active(int mode) {
    Gameplay& g = Load(mode);
    Seconds(4.7f);
    EXPECT_TRUE(g.isActive);
    return g;
  }

  std::vector<std::string> Sfx() const { return SoundManager::instance->playedSfx(); }
  bool Played(const std::string& clip) const {
    for (auto& s : Sfx())
      if (s == clip) return true;
    return false;
  }

  GameData* gd_ = nullptr;
};

}  // namespace gameplay_test
