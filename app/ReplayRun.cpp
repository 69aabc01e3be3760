#include "app/ReplayRun.h"

#include <memory>
#include <optional>

#include "app/MatchTape.h"
#include "app/Replay.h"
#include "app/RunSetup.h"
#include "app/RunStatics.h"
#include "app/SceneList.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Screen.h"
#include "match/MatchScene.h"
#include "persist/SaveData.h"
#include "screens/front/BootScene.h"

namespace tumbleberry {
namespace {

// The viewer's keys in a window: the game never sees them.
class ViewerKeys {
 public:
  // Reads the keys pressed since the last frame; false when the viewer quits.
  bool Read(engine::Input& input) {
    step_ = false;
    for (engine::Key k : input.DropQueued()) {
      switch (k) {
        case engine::Key::Escape: return false;
        case engine::Key::Space: paused_ = !paused_; break;
        case engine::Key::Digit1: speed_ = 1; break;
        case engine::Key::Digit2: speed_ = 2; break;
        case engine::Key::Digit4: speed_ = 4; break;
        case engine::Key::Right:
        case engine::Key::Period:
          paused_ = true;
          step_ = true;
          break;
        default: break;
      }
    }
    return true;
  }
  // Frames of the match to play before the next present.
  int Frames() const { return paused_ ? (step_ ? 1 : 0) : speed_; }

 private:
  bool paused_ = false;
  bool step_ = false;
  int speed_ = 1;
};

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}

}  // namespace

int RunReplay(const ReplayOptions& o, std::ostream& out, std::ostream& err) {
  GameDataJson data;
  std::string error;
  if (!LoadGameDataFile("GameData/game_data", data, error)) {
    err << error << "\n";
    return kReplayUnreadable;
  }
  Replay replay;
  std::string problem;
  switch (ReadReplay(o.file, data.build.version, replay, problem)) {
    case ReplayRead::Ok: break;
    case ReplayRead::OtherVersion: err << o.file << ": " << problem << "\n"; return kReplayOtherVersion;
    case ReplayRead::Damaged: err << o.file << ": " << problem << "\n"; return kReplayUnreadable;
  }
  engine::InputScript script;
  if (!engine::InputScript::Parse(replay.input, o.file + " (input)", script, error)) {
    err << error << "\n";
    return kReplayUnreadable;
  }

  RunStatics::Reset();
  engine::Runtime rt;
  RegisterScenes(rt);
  std::unique_ptr<engine::Platform> platform = RunSetup::MakePlatform(!o.window);
  if (!platform) {
    err << "this build has no window backend; play the replay without --window\n";
    return kReplayUnreadable;
  }
  engine::PlatformOptions popt;
  popt.fullScreen = o.window && !o.windowed;
  if (!platform->Open(rt, popt, error)) {
    err << error << "\n";
    return kReplayUnreadable;
  }
  RunSetup::LoadBindings(rt);
  RunSetup::LoadArt(rt);
  rt.AddSystem(std::make_unique<engine::PhysicsWorld>());
  MatchTape& tape = rt.AddSystem(std::make_unique<MatchTape>(rt, replay));
  tape.WrapMatchScene();
  engine::Input* input = rt.GetSystem<engine::Input>();
  if (!input) {
    err << "no input system\n";
    return kReplayUnreadable;
  }
  engine::InputScriptPlayer player(script, *input);
  player.SetViewToWindow([](engine::Vec2 view) { return engine::Screen::letterbox().ViewToWindow(view); });
  if (o.window) platform->PumpEvents();
  input->DropQueued();
  player.Feed(0);
  input->BeginFrame();

  // The managers as the match found them: started long before, unless the
  // match was its run's first scene.
  CreatePersistentManagers(rt);
  if (SaveData::instance && !SaveData::instance->dataLoaded) {
    SaveData::instance->Load();
    SaveData::instance->dataLoaded = true;
  }
  if (GameData::instance && !GameData::instance->loadError().empty()) {
    err << GameData::instance->loadError() << "\n";
    return kReplayUnreadable;
  }
  if (!tape.ApplySetUp(error)) {
    err << o.file << ": " << error << "\n";
    return kReplayUnreadable;
  }
  if (!replay.firstScene) {
    // They ran the frame before the match, and what watches the frame count
    // (a backdrop that tells a gap for a return) saw no gap: one frame of no
    // time, ending on the match's first clock.
    rt.time() = replay.clocks;
    --rt.time().frameCount;
    rt.Frame(0);
  }
  rt.scenes().LoadNow(kMatchSceneName);

  ViewerKeys viewer;
  engine::DrawSystem* draw = rt.GetSystem<engine::DrawSystem>();
  const long frames = static_cast<long>(replay.frameTimes.size());
  long played = 0;
  bool stopped = false;
  while (played < frames && !tape.matchOver() && tape.mismatchStep() == 0 && !stopped) {
    int now = 1;
    if (o.window) {
      stopped = !platform->PumpEvents() || !viewer.Read(*input);
      now = viewer.Frames();
      if (now == 0 && draw) draw->EndFrame();  // paused: the same picture again
    }
    bool lastDrawn = true;
    for (int k = 0; k < now && played < frames && !tape.matchOver() && tape.mismatchStep() == 0; ++k) {
      ++played;
      player.Feed(played);
      // At 2x and 4x only the last frame before the present shows: drawing the
      // others would cost the window the speed asked of it.
      lastDrawn = k == now - 1 || played == frames;
      if (draw) draw->SetDrawing(lastDrawn);
      float dt = replay.frameTimes[static_cast<size_t>(played - 1)];
      rt.Frame(dt);
    }
    if (draw) {
      draw->SetDrawing(true);
      if (!lastDrawn) draw->EndFrame();  // the match ended inside the batch: its last frame
    }
    if (o.window) platform->Present();
  }
  platform->Close();
  if (stopped) return kReplaySame;
  if (long step = tape.mismatchStep()) {
    err << o.file << ": the match differs from its recording at step " << step << " (frame " << tape.mismatchFrame()
        << ", " << Seconds(step * static_cast<double>(engine::Time::fixedDeltaTime)) << " s of match time)\n";
    return kReplayDiffers;
  }
  if (!tape.matchOver() || played != frames || tape.steps() != static_cast<long>(replay.hashes.size())) {
    err << o.file << ": the match differs from its recording: it " << (tape.matchOver() ? "ended at" : "had not ended by")
        << " frame " << played << ", the recording ends at frame " << frames << "\n";
    return kReplayDiffers;
  }
  std::string line = tape.Line();
  if (line != replay.result) {
    err << o.file << ": the match ends as recorded, step for step, but its result differs:\n  recorded " << replay.result
        << "\n  played   " << line << "\n";
    return kReplayDiffers;
  }
  out << line << "\n";
  return kReplaySame;
}

}  // namespace tumbleberry
