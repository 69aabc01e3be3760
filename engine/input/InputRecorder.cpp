/*
 * Turns the difference between two looks at an Input into script text. Start empties the
 * remembered state and samples frame 0 against it, so whatever is held or plugged by then shows up
 * as a change. Later Sample calls compare the Input with keys_ and pads_, write a line for each
 * difference and store the new value, so an unchanged state adds nothing.
 */
#include "engine/input/InputRecorder.h"

#include <cstdio>

namespace engine {
namespace {

// Nine significant digits bring every float back bit for bit.
std::string Exact(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

}  // namespace

void InputRecorder::Line(long frame, const std::string& what) {
  script_ += std::to_string(frame) + " " + what + "\n";
}

void InputRecorder::Start() {
  script_.clear();
  keys_ = {};
  pads_ = {};
  Sample(0);
}

void InputRecorder::Sample(long frame) {
  std::vector<std::string> names = input_.JoystickNames();
  for (int p = 0; p < Input::kMaxPads; ++p) {
    Pad& was = pads_[static_cast<size_t>(p)];
    const std::string& name = names[static_cast<size_t>(p)];
    std::string pad = "pad " + std::to_string(p + 1) + " ";
    if (name != was.name) {
      // A newly plugged pad starts at rest, as the Input starts it.
      if (!was.name.empty()) Line(frame, pad + "unplug");
      if (!name.empty()) Line(frame, pad + "plug " + name);
      // With the remembered buttons and axes back at zero, the loops below also report what a new
      // pad already holds. An unplugged pad gets no "up" lines.
      was = Pad{name, {}, {}};
    }
    if (name.empty()) continue;
    for (int b = 0; b < Input::kMaxPadButtons; ++b) {
      bool held = input_.GetJoystickButton(p + 1, b);
      if (held == was.buttons[static_cast<size_t>(b)]) continue;
      was.buttons[static_cast<size_t>(b)] = held;
      Line(frame, pad + (held ? "down " : "up ") + std::to_string(b));
    }
    for (int a = 0; a < Input::kMaxPadAxes; ++a) {
      float v = input_.GetJoystickAxis(p + 1, a);
      if (v == was.axes[static_cast<size_t>(a)]) continue;
      was.axes[static_cast<size_t>(a)] = v;
      Line(frame, pad + "axis " + std::to_string(a) + " " + Exact(v));
    }
  }
  for (int k = 0; k < kKeyCount; ++k) {
    Key key = static_cast<Key>(k);
    // A key without a name could not be read back by KeyFromName.
    if (KeyName(key).empty()) continue;
    bool held = input_.GetKey(key);
    if (held == keys_[static_cast<size_t>(k)]) continue;
    keys_[static_cast<size_t>(k)] = held;
    Line(frame, std::string("key ") + (held ? "down " : "up ") + std::string(KeyName(key)));
  }
}

}  // namespace engine
