#pragma once
// A match between level-5 computer players in a runtime of its own, past its
// start sequence, for the benchmarks. A finished match starts again at once:
// its end menu would otherwise stay up with the match's objects still in the
// scene, a cheap frame that is no part of play.
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawSystem.h"
#include "engine/res/Resources.h"
#include "input/Controller.h"
#include "match/Gameplay.h"
#include "match/MatchScene.h"
#include "presentation/MatchSceneBuilder.h"
#include "presentation/background/Background.h"
#include "match/Team.h"
#include "screens/front/BootScene.h"

namespace bench {

struct BenchMatch {
  engine::Runtime rt;
  engine::PhysicsWorld* physics = nullptr;
  engine::DrawSystem* draw = nullptr;  // with `withDrawing`: the draw list is built every frame, no window

  // `planet` >= 0: the match is played before that planet's backdrop.
  BenchMatch(int mode, int versus, const std::vector<int>& purple, const std::vector<int>& yellow,
             bool withDrawing, int planet = -1) {
    using namespace tumbleberry;
    engine::Resources::SetRoot(TB_SOURCE_ASSETS);
    engine::SetLogQuiet(true);
    engine::Random::SetSeed(42);
    rt.AddSystem(std::make_unique<engine::Input>());
    physics = &rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
    if (withDrawing) {
      draw = &rt.AddSystem(std::make_unique<engine::DrawSystem>());
      std::string error;
      draw->LoadArt(TB_SOURCE_ASSETS, error);
    }
    rt.scenes().Register(kMatchSceneName, [](engine::Runtime& r) {
      CreatePersistentManagers(r);
      BuildMatchScene(r);
    });
    // Where a finished match goes; Frame loads a new one from there.
    for (const char* name : {"Title", "Opening", "MainMenu", "StageSelect", "ArcadeEnemy", "Continue", "Thanks"})
      rt.scenes().Register(name, [](engine::Runtime& r) { CreatePersistentManagers(r); });
    CreatePersistentManagers(rt);
    GameData* gd = GameData::instance;
    const std::vector<int>* sides[2] = {&purple, &yellow};
    for (int side = 0; side < 2; ++side) {
      gd->players[side].clear();
      for (int id : *sides[side]) {
        Controller* c = gd->CreateBotController();
        c->teamId = side == 0 ? Team::PURPLE : Team::YELLOW;
        c->charId = id;
        c->botLevel = 5;
        gd->players[side].emplace_back(c);
      }
    }
    gd->versusType = versus;
    gd->gameMode = mode;
    gd->maxScore = 3;
    if (planet >= 0 && Background::instance) Background::instance->SetId(planet);
    Gameplay::onRoundEnd = [this](Gameplay&, const Gameplay::RoundResult& r) { matchOver = matchOver || r.matchOver; };
    rt.scenes().LoadNow(kMatchSceneName);
    for (int i = 0; i < 300; ++i) Frame();  // past the start sequence, into play
  }
  ~BenchMatch() {
    tumbleberry::Gameplay::onRoundEnd = nullptr;
    engine::SetLogQuiet(false);
  }
  BenchMatch(const BenchMatch&) = delete;
  BenchMatch& operator=(const BenchMatch&) = delete;

  bool matchOver = false;
  long matchesPlayed = 0;

  bool NeedsNewMatch() const { return matchOver || !tumbleberry::Gameplay::instance; }
  // Building the next match's scene; a benchmark of play leaves it out of its time.
  void StartNewMatch() {
    matchOver = false;
    ++matchesPlayed;
    rt.scenes().LoadNow(tumbleberry::kMatchSceneName);
  }

  void Frame() {
    if (NeedsNewMatch()) StartNewMatch();
    rt.Frame(1.f / 60);
    // With no window the list is built only when asked for; a drawn frame builds it.
    if (draw) draw->drawList();
  }
};

}  // namespace bench
