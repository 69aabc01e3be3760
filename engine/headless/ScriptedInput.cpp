/*
 * Files scripted key, pad and connection events as closures under a frame number, then runs the
 * due ones against an Input when a frame begins. The helpers all go through At and so share its
 * rule for late frames.
 */
#include "engine/headless/ScriptedInput.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void ScriptedInput::At(long frame, Step fn) {
  // With frame_ at 5, a step asked for at 3 or 5 is filed under 6, which also keeps the loop in
  // BeginFrame from chasing steps that add steps.
  steps_.emplace(std::max(frame, frame_ + 1), std::move(fn));
}

void ScriptedInput::Press(long frame, Key key) {
  At(frame, [key](Input& in) { in.SetKey(key, true); });
}

void ScriptedInput::Release(long frame, Key key) {
  At(frame, [key](Input& in) { in.SetKey(key, false); });
}

void ScriptedInput::Tap(long frame, Key key) {
  Press(frame, key);
  Release(frame + 1, key);
}

void ScriptedInput::PadButton(long frame, int pad, int button, bool down) {
  At(frame, [=](Input& in) { in.SetJoystickButton(pad, button, down); });
}

void ScriptedInput::PadAxis(long frame, int pad, int axis, float value) {
  At(frame, [=](Input& in) { in.SetJoystickAxis(pad, axis, value); });
}

void ScriptedInput::Connect(long frame, int pad, std::string name) {
  At(frame, [pad, name = std::move(name)](Input& in) { in.ConnectJoystick(pad, name); });
}

void ScriptedInput::Disconnect(long frame, int pad) {
  At(frame, [pad](Input& in) { in.DisconnectJoystick(pad); });
}

void ScriptedInput::BeginFrame() {
  ++frame_;
  // Input already began this frame: everything would show a frame late.
  if (!warnedOrder_ && input_.framesBegun() > inputFramesSeen_) {
    Log("ScriptedInput runs after the Input system: its steps show one frame late; add it first");
    warnedOrder_ = true;
  }
  // Steps added by a step land on the next frame at the earliest (see At).
  while (!steps_.empty() && steps_.begin()->first <= frame_) {
    Step fn = std::move(steps_.begin()->second);
    steps_.erase(steps_.begin());
    fn(input_);
  }
  // Predicts Input's count once it has begun this frame too; a higher count at the next call means
  // Input ran first.
  inputFramesSeen_ = input_.framesBegun() + 1;
}

}  // namespace engine
