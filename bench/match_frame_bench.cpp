// One rendered frame of a two-against-two computer match at 1/60 s: input,
// the match's logic and physics, effects and HUD, and building the frame's
// draw list from the shipped art (no window: the list is built and dropped).
// Besides the mean, the counters give the median and 95th percentile frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
#include "match/Team.h"
#include "screens/front/BootScene.h"

namespace {

using namespace tumbleberry;

struct Match {
  engine::Runtime rt;
  engine::DrawSystem* draw = nullptr;

  explicit Match(int mode) {
    engine::Resources::SetRoot(TB_SOURCE_ASSETS);
    engine::SetLogQuiet(true);
    engine::Random::SetSeed(42);
    rt.AddSystem(std::make_unique<engine::Input>());
    rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
    draw = &rt.AddSystem(std::make_unique<engine::DrawSystem>());
    std::string error;
    draw->LoadArt(TB_SOURCE_ASSETS, error);
    rt.scenes().Register(kMatchSceneName, [](engine::Runtime& r) {
      CreatePersistentManagers(r);
      BuildMatchScene(r);
    });
    // Where a finished match goes; the benchmark loads a new round from there.
    for (const char* s : {"Title", "Opening", "MainMenu", "StageSelect", "ArcadeEnemy", "Continue", "Thanks"})
      rt.scenes().Register(s, [](engine::Runtime& r) { CreatePersistentManagers(r); });
    CreatePersistentManagers(rt);
    GameData* gd = GameData::instance;
    const int chars[2][2] = {{0, 3}, {8, 6}};
    for (int side = 0; side < 2; ++side) {
      gd->players[side].clear();
      for (int id : chars[side]) {
        Controller* c = gd->CreateBotController();
        c->teamId = side == 0 ? Team::PURPLE : Team::YELLOW;
        c->charId = id;
        c->botLevel = 5;
        gd->players[side].emplace_back(c);
      }
    }
    gd->versusType = GameData::TWOVTWO;
    gd->gameMode = mode;
    gd->maxScore = 3;
    rt.scenes().LoadNow(kMatchSceneName);
    // Past the start sequence, into play.
    for (int i = 0; i < 300; ++i) rt.Frame(1.f / 60);
  }
  ~Match() { engine::SetLogQuiet(false); }

  void Frame() {
    if (!Gameplay::instance) rt.scenes().LoadNow(kMatchSceneName);
    rt.Frame(1.f / 60);
  }
};

void BM_MatchFrame(benchmark::State& state) {
  Match m(static_cast<int>(state.range(0)));
  std::vector<double> ms;
  ms.reserve(20000);
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    m.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["draw_items"] = static_cast<double>(m.draw->drawList().items.size());
  }
}
// Classic, bumper (with its bumpers) and corner arenas; NEPTUNE's asteroids come with mode 5.
BENCHMARK(BM_MatchFrame)->Arg(0)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
