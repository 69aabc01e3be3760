#pragma once
// Plays an input script into an Input, frame by frame, the way a device
// backend feeds it: the app calls Feed for the frame about to run, after
// the real events of that frame, so scripted and real input mix.
#include <array>
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

class InputScriptPlayer {
 public:
  // The scripted pointer's touch id, apart from the mouse (0) and fingers (1 up).
  static constexpr int kPointerId = 100;

  // `input` must outlive the player.
  InputScriptPlayer(const InputScript& script, Input& input);

  // Turns view pixels into window pixels when the pointer is placed; the
  // default leaves them as they are (a window the size of the view).
  void SetViewToWindow(std::function<Vec2(Vec2)> viewToWindow) { viewToWindow_ = std::move(viewToWindow); }

  // Queues the events of `frame` (and any earlier ones not fed yet) into the
  // Input. Returns true when one of them is the window's close button.
  bool Feed(long frame);
  // Every event has been fed.
  bool done() const { return next_ >= events_.size() && !upPending_; }

 private:
  void Pointer(const InputEvent& e, bool& changed);
  // A pad sits at `pad`: plugged by the script, or (until the script says)
  // by a real device. Buttons and sticks of an empty position never reach
  // the game, as no device could send them.
  bool PadThere(int pad) const;

  std::vector<InputEvent> events_;
  Input& input_;
  std::function<Vec2(Vec2)> viewToWindow_;
  size_t next_ = 0;
  std::array<int, Input::kMaxPads> padState_{};  // 0 as the Input says, 1 plugged, -1 unplugged by the script
  int dropped_ = 0;
  // The scripted pointer as the Input last heard of it.
  bool down_ = false;
  Touch pointer_;
  bool upPending_ = false;  // lifted in the frame it went down: Ended shows a frame later
};

}  // namespace engine
