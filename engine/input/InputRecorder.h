#pragma once
// Writes what an Input sees, frame by frame, as input-script lines
// (format in InputScript.h): keys, gamepads (plugged, buttons, sticks).
// Played back through an InputScriptPlayer, the lines give the same states
// and edges in the same frames. Touches are not recorded: the script's one
// pointer cannot stand for several fingers.
#include <array>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace engine {

class InputRecorder {
 public:
  // `input` must outlive the recorder.
  explicit InputRecorder(const Input& input) : input_(input) {}

  // Starts afresh: what is already held and plugged becomes frame 0's lines.
  void Start();
  // After the Input began frame `frame` (1 is the first after Start): the
  // changes since the last call as that frame's lines.
  void Sample(long frame);
  // The lines so far, each ending in a newline.
  const std::string& script() const { return script_; }

 private:
  struct Pad {
    std::string name;  // "" for a free position
    std::array<bool, Input::kMaxPadButtons> buttons{};
    std::array<float, Input::kMaxPadAxes> axes{};
  };
  void Line(long frame, const std::string& what);

  const Input& input_;
  std::array<bool, kKeyCount> keys_{};
  std::array<Pad, Input::kMaxPads> pads_{};
  std::string script_;
};

}  // namespace engine
