#include "app/GameRun.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/FrameStats.h"
#include "app/MatchStart.h"
#include "app/MatchTape.h"
#include "app/ReplayShelf.h"
#include "app/RunSetup.h"
#include "app/RunStatics.h"
#include "app/SceneList.h"
#include "app/SceneTrace.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Screen.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "persist/SaveData.h"
#include "persist/ScreenChoice.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/TouchControls.h"
#include "screens/arcade/ArcadeStart.h"
#include "screens/front/BootScene.h"
#include "services/AdManager.h"
#include "services/NotificationControl.h"


namespace tumbleberry {
namespace {

constexpr int kBadUsage = 2;
constexpr const char* kMatchScene = "Gameplay";
constexpr const char* kLogFileName = "tumbleberry.log";

bool OpenStore(const CommandLine& o, engine::PreferenceStore& store) {
  std::string dir = o.dataDir.empty() ? engine::DefaultDataDir() : o.dataDir;
  return store.Open((std::filesystem::path(dir) / engine::kPreferenceFileName).string());
}

std::string KnownScenes(engine::Runtime& rt) {
  std::string list;
  for (const std::string& name : rt.scenes().Names())
    list += (list.empty() ? "" : ", ") + name;
  return list;
}

// A scene started from the command line finds what the scenes before it
// would have left: the run's managers and the loaded save record, and for
// "Gameplay" the command line's match in GameData, as the set-up screens
// would leave it.
bool PrepareDirectScene(const CommandLine& o, engine::Runtime& rt, std::ostream& err) {
  if (o.scene.empty() || o.scene == kBootScene) return true;
  MatchStart match;
  std::string error;
  if (o.scene == kMatchScene && !ParseMatchStart(o.matchArgs, match, error)) {
    err << "tumbleberry: " << error << "\n";
    return false;
  }
  CreatePersistentManagers(rt);
  if (SaveData::instance && !SaveData::instance->dataLoaded) {
    SaveData::instance->Load();
    SaveData::instance->dataLoaded = true;
  }
  if (o.scene == kMatchScene && !ApplyMatchStart(match, error)) {
    err << "tumbleberry: " << error << "\n";
    return false;
  }
  if (o.scene == "ArcadeEnemy" || o.scene == "Continue" || o.scene == "Story") {
    int fighter = o.arcade.empty() ? 0 : ArcadeFighterId(o.arcade);
    if (!StartArcadeRun(fighter)) {
      err << "tumbleberry: --arcade: unknown fighter \"" << o.arcade << "\" (orlan ... felise, or 0-9)\n";
      return false;
    }
  }
  return true;
}

// --expo and --demo turn on the build flags the game-data file carries, for
// this run only: the hook is put back when the run ends.
class BuildFlagsFromCommandLine {
 public:
  explicit BuildFlagsFromCommandLine(const CommandLine& o) : previous_(GameData::loader), set_(o.expo || o.demo) {
    if (!set_) return;
    auto load = previous_ ? previous_ : LoadGameDataFile;
    GameData::loader = [load, expo = o.expo, demo = o.demo](const std::string& path, GameDataJson& out,
                                                           std::string& error) {
      if (!load(path, out, error)) return false;
      out.build.expoMode = out.build.expoMode || expo;
      out.build.demoVersion = out.build.demoVersion || demo;
      return true;
    };
  }
  ~BuildFlagsFromCommandLine() {
    GameData::loader = previous_;
    if (set_) Constant::EXPOMODE = Constant::DEMOMODE = false;
  }

 private:
  decltype(GameData::loader) previous_;
  bool set_;
};

// The end menu's keep row, for this run only: the hook is taken away when the run ends.
class KeepReplayRow {
 public:
  KeepReplayRow(const ReplayShelf& shelf, const MatchTape& tape) {
    GameCanvas::keepReplay = [&shelf, &tape] {
      std::string error;
      std::string kept = shelf.Keep(ReplayShelf::MatchName(tape.recording()), error);
      engine::Log(kept.empty() ? error : "replay kept as " + kept);
      return !kept.empty();
    };
  }
  ~KeepReplayRow() { GameCanvas::keepReplay = nullptr; }
};

}  // namespace

int RunGame(const CommandLine& o, const GameRunIo& io) {
  std::ostream& err = *io.err;
  // A game-data file the game cannot use stops here, before any window opens.
  {
    GameDataJson probe;
    std::string error;
    if (!LoadGameDataFile("GameData/game_data", probe, error)) {
      err << error << "\n";
      return kBadUsage;
    }
  }
  RunStatics::Reset();
  BuildFlagsFromCommandLine buildFlags(o);
  engine::Runtime rt;
  RegisterScenes(rt);
  std::string first = o.scene.empty() ? kBootScene : o.scene;
  if (!rt.scenes().IsRegistered(first)) {
    err << "tumbleberry: unknown scene \"" << first << "\"; the scenes are " << KnownScenes(rt) << "\n";
    return kBadUsage;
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
  std::unique_ptr<engine::Platform> platform = RunSetup::MakePlatform(o.headless);
  if (!platform) {
    err << "this build has no window backend; run with --headless\n";
    return 1;
  }
  TouchControls::forceShow = o.touch;
  engine::PlatformOptions popt;
  // Full screen unless asked otherwise: headless stands in for a window, and
  // the options screen's kept choice is followed, the command line winning.
  popt.fullScreen = !o.headless;
  ScreenChoice::Read(store).ApplyTo(popt);
  if (o.windowed) popt.fullScreen = false;
  popt.touchControls = o.touch;
  std::string error;
  if (!platform->Open(rt, popt, error)) {
    err << error << "\n";
    return 1;
  }
  RunSetup::LoadBindings(rt);
  RunSetup::LoadArt(rt);
  rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
  // Every match played to its end becomes the data folder's last replay.
  ReplayShelf shelf(o.dataDir.empty() ? engine::DefaultDataDir() : o.dataDir);
  MatchTape& tape = rt.AddSystem(std::make_unique<MatchTape>(rt, [&shelf](const Replay& replay) {
    std::string error;
    if (!replay.attract && !shelf.WriteLast(replay, error)) engine::Log(error);
  }));
  tape.WrapMatchScene();
  KeepReplayRow keepRow(shelf, tape);
  SceneTrace* trace = io.trace ? &rt.AddSystem(std::make_unique<SceneTrace>(rt, *io.trace)) : nullptr;
  engine::Input* input = rt.GetSystem<engine::Input>();
  std::optional<engine::InputScriptPlayer> player;
  if (io.script && input) {
    player.emplace(*io.script, *input);
    player->SetViewToWindow([](engine::Vec2 view) { return engine::Screen::letterbox().ViewToWindow(view); });
  }

  // Every way of quitting (the game asking, the window's close button, a
  // scripted close) ends here, once.
  auto quit = [&](long frame) {
    // Quitting is how a player leaves a desktop game: the reminders for the
    // coming days are set now.
    if (NotificationControl* n = NotificationControl::_instance) n->OnApplicationPause(true);
    if (AdManager* ads = AdManager::instance) ads->OnApplicationPause(true);
    rt.Quit();
    if (trace) trace->Quit(frame);
  };
  // Frame 0, before the first scene: devices already plugged in (and a
  // script's frame-0 events) reach the input, so the first scene finds them.
  bool open = platform->PumpEvents();
  if (player && player->Feed(0)) open = false;
  if (!open) {
    quit(0);
    platform->Close();
    return 0;
  }
  if (input) input->BeginFrame();
  if (!PrepareDirectScene(o, rt, err)) return kBadUsage;
  rt.scenes().LoadNow(first);
  if (GameData::instance && !GameData::instance->loadError().empty()) {
    err << GameData::instance->loadError() << "\n";
    return kBadUsage;
  }

  // The game's own work, and the whole frame from one present to the next:
  // a software GL driver does the drawing inside the present.
  FrameStats cpu, whole;
  std::optional<std::chrono::steady_clock::time_point> lastPresent;
  double shownSeconds = 0;
  int status = 0;
  while (o.frames < 0 || rt.time().frameCount < o.frames) {
    long frame = rt.time().frameCount + 1;
    open = platform->PumpEvents();
    if (player && player->Feed(frame)) open = false;
    if (!open) {
      quit(frame);
      break;
    }
    float dt = platform->FrameTime();
    auto begin = std::chrono::steady_clock::now();
    rt.Frame(dt);
    cpu.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    platform->Present();
    auto presented = std::chrono::steady_clock::now();
    if (lastPresent) whole.Add(std::chrono::duration<double>(presented - *lastPresent).count());
    lastPresent = presented;
    if (io.afterFrame) io.afterFrame(rt);
    shownSeconds += dt;
    if (!o.screenshot.empty() && shownSeconds >= o.screenshotAfter) {
      if (!platform->SaveScreenshot(o.screenshot, error)) {
        err << error << "\n";
        status = 1;
      }
      break;
    }
    if (rt.quitRequested()) {
      quit(frame);
      break;
    }
  }
  if (o.frameStats) *io.out << cpu.Summary("cpu  ") << "\n" << whole.Summary("frame") << "\n";
  platform->Close();
  return status;
}

}  // namespace tumbleberry
