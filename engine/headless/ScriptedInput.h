#pragma once
// Feeds an Input from a script of steps by frame number, for headless runs
// and tests: the same inputs give the same run.
//
// Frames are counted by this system's own BeginFrame calls, the first being
// frame 1 (the same numbers as Time::frameCount when both start together).
// The steps of frame N are queued into the Input during frame N's
// BeginFrame, so add this system to the Runtime BEFORE the Input system:
// then Input's BeginFrame of the same frame applies them. Added after it,
// every step would show one frame late (a log line says so).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace engine {

class ScriptedInput : public System {
 public:
  using Step = std::function<void(Input&)>;

  // `input` must outlive this system.
  explicit ScriptedInput(Input& input) : input_(input), inputFramesSeen_(input.framesBegun()) {}

  // Runs `fn` at `frame`; steps of one frame run in the order they were added.
  // A frame already past runs at the next frame.
  void At(long frame, Step fn);
  void Press(long frame, Key key);
  void Release(long frame, Key key);
  // Down at `frame`, up at `frame` + 1.
  void Tap(long frame, Key key);
  void PadButton(long frame, int pad, int button, bool down);
  void PadAxis(long frame, int pad, int axis, float value);
  void Connect(long frame, int pad, std::string name);
  void Disconnect(long frame, int pad);

  void BeginFrame() override;

  // The frame whose steps ran last (0 before the first BeginFrame).
  long frame() const { return frame_; }
  // No step is left to run.
  bool done() const { return steps_.empty(); }

 private:
  Input& input_;
  long frame_ = 0;
  long inputFramesSeen_ = 0;  // what Input's count will be after its next BeginFrame
  bool warnedOrder_ = false;
  std::multimap<long, Step> steps_;  // multimap keeps insertion order among equal keys
};

}  // namespace engine
