#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/CheckData.h"
#include "app/FrameStats.h"
#include "app/MatchStart.h"
#include "app/Options.h"
#include "app/SceneList.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawSystem.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "match/Sim.h"
#include "persist/SaveData.h"
#include "presentation/TouchControls.h"
#include "screens/front/BootScene.h"

#include "engine/headless/HeadlessPlatform.h"
#if __has_include("engine/sdl/SdlPlatform.h")
#include "engine/sdl/SdlPlatform.h"
#define TB_HAVE_SDL_PLATFORM 1
#endif

namespace tumbleberry {
namespace {

constexpr int kBadUsage = 2;
constexpr const char* kMatchScene = "Gameplay";
constexpr const char* kLogFileName = "tumbleberry.log";

std::string AssetsFolder(const Options& o) { return o.assetsDir.empty() ? std::string(TB_SOURCE_ASSETS) : o.assetsDir; }

int PrintVersion() {
  GameDataJson data;
  std::string error;
  if (!LoadGameDataFile("GameData/game_data", data, error)) {
    std::cerr << error << "\n";
    return kBadUsage;
  }
  std::cout << "Tumbleberry " << data.build.version << "\n";
  return 0;
}

int RunCheckData() {
  std::vector<std::string> problems = CheckAllData();
  for (const std::string& p : problems) std::cout << p << "\n";
  if (problems.empty()) std::cout << "all data files are clean\n";
  return problems.empty() ? 0 : 1;
}

bool OpenStore(const Options& o, engine::PreferenceStore& store) {
  std::string dir = o.dataDir.empty() ? engine::DefaultDataDir() : o.dataDir;
  return store.Open((std::filesystem::path(dir) / engine::kPreferenceFileName).string());
}

// The shipped bindings; the built-in ones (the same keys) stay when the file is unusable.
void LoadBindings(engine::Runtime& rt) {
  auto* input = rt.GetSystem<engine::Input>();
  if (!input) return;
  input->LoadBindingsFileOrDefaults(engine::Resources::Root() + "/input/bindings.json");
}

// Without the art catalogue the game runs but draws no pictures.
void LoadArt(engine::Runtime& rt) {
  auto* draw = rt.GetSystem<engine::DrawSystem>();
  std::string error;
  if (draw && !draw->LoadArt(engine::Resources::Root(), error)) engine::Log(error);
}

// --scene Gameplay: the run's managers and save record first, then the
// command line's match in GameData, as the set-up screens would leave it.
bool StartMatchDirectly(const Options& o, engine::Runtime& rt) {
  MatchStart match;
  std::string error;
  if (!ParseMatchStart(o.matchArgs, match, error)) {
    std::cerr << "tumbleberry: " << error << "\n";
    return false;
  }
  CreatePersistentManagers(rt);
  if (SaveData::instance && !SaveData::instance->dataLoaded) {
    SaveData::instance->Load();
    SaveData::instance->dataLoaded = true;
  }
  if (!ApplyMatchStart(match, error)) {
    std::cerr << "tumbleberry: " << error << "\n";
    return false;
  }
  return true;
}

std::unique_ptr<engine::Platform> MakePlatform(bool headless) {
  if (headless) return engine::MakeHeadlessPlatform();
#ifdef TB_HAVE_SDL_PLATFORM
  return engine::MakeSdlPlatform();
#else
  return nullptr;
#endif
}

int RunGame(const Options& o) {
  // A game-data file the game cannot use stops here, before any window opens.
  {
    GameDataJson probe;
    std::string error;
    if (!LoadGameDataFile("GameData/game_data", probe, error)) {
      std::cerr << error << "\n";
      return kBadUsage;
    }
  }
  // A window run writes what the game is doing beside its save, started
  // afresh each run; the console keeps only real problems.
  if (o.logFile.empty() && !o.headless) {
    std::string dir = o.dataDir.empty() ? engine::DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    engine::SetLogFile((std::filesystem::path(dir) / kLogFileName).string(), false);
  }
  engine::PreferenceStore store;
  OpenStore(o, store);
  engine::Random::SetSeed(o.seed ? *o.seed : static_cast<uint64_t>(
                                                   std::chrono::steady_clock::now().time_since_epoch().count()));

  engine::Runtime rt;
  std::unique_ptr<engine::Platform> platform = MakePlatform(o.headless);
  if (!platform) {
    std::cerr << "this build has no window backend; run with --headless\n";
    return 1;
  }
  TouchControls::forceShow = o.touch;
  engine::PlatformOptions popt;
  popt.fullScreen = !o.windowed && !o.headless;
  popt.touchControls = o.touch;
  std::string error;
  if (!platform->Open(rt, popt, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  LoadBindings(rt);
  LoadArt(rt);
  rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
  RegisterScenes(rt);
  std::string first = o.scene.empty() ? kBootScene : o.scene;
  if (!rt.scenes().IsRegistered(first)) {
    std::cerr << "tumbleberry: unknown scene: " << first << "\n";
    return kBadUsage;
  }
  // Devices already plugged in are reported with the first events.
  platform->PumpEvents();
  rt.Frame(0);
  if (first == kMatchScene && !StartMatchDirectly(o, rt)) return kBadUsage;
  rt.scenes().LoadNow(first);
  if (GameData::instance && !GameData::instance->loadError().empty()) {
    std::cerr << GameData::instance->loadError() << "\n";
    return kBadUsage;
  }

  // The game's own work, and the whole frame from one present to the next:
  // a software GL driver does the drawing inside the present.
  FrameStats cpu, whole;
  std::chrono::steady_clock::time_point lastPresent;
  double shownSeconds = 0;
  int status = 0;
  for (long frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
    if (!platform->PumpEvents()) break;
    float dt = platform->FrameTime();
    auto begin = std::chrono::steady_clock::now();
    rt.Frame(dt);
    cpu.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    platform->Present();
    auto presented = std::chrono::steady_clock::now();
    if (frame > 0) whole.Add(std::chrono::duration<double>(presented - lastPresent).count());
    lastPresent = presented;
    shownSeconds += dt;
    if (!o.screenshot.empty() && shownSeconds >= o.screenshotAfter) {
      if (!platform->SaveScreenshot(o.screenshot, error)) {
        std::cerr << error << "\n";
        status = 1;
      }
      break;
    }
    if (rt.quitRequested()) break;
  }
  if (o.frameStats) std::cout << cpu.Summary("cpu  ") << "\n" << whole.Summary("frame") << "\n";
  platform->Close();
  return status;
}

}  // namespace

int RunApp(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "tumbleberry: " << parsed.error << "\n";
    return kBadUsage;
  }
  const Options& o = parsed.options;
  if (o.help) {
    std::cout << UsageText();
    return 0;
  }
  if (!o.logFile.empty() && !engine::SetLogFile(o.logFile)) return kBadUsage;
  engine::Resources::SetRoot(AssetsFolder(o));
  if (o.version) return PrintVersion();
  if (o.checkData) return RunCheckData();
  if (o.sim) return RunSim(o.simArgs);
  if (!o.matchArgs.empty() && o.scene != kMatchScene) {
    std::cerr << "tumbleberry: match options need --scene " << kMatchScene << "\n";
    return kBadUsage;
  }
  return RunGame(o);
}

}  // namespace tumbleberry
