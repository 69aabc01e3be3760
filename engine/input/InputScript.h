#pragma once
// A script of timed input events, read from text: what a person would do,
// frame by frame, so that a whole run can be played without one. The same
// format serves scripted runs and recorded ones.
//
// One event per line; blank lines and lines starting with '#' are skipped.
// FRAME is the frame that first sees the event (frame 1 is the first scene's
// first frame; 0 is the start-up, before any scene: a pad plugged at 0 is
// there from the start). "+N" means N frames after the previous line's.
//
//   FRAME key down|up|tap KEY        KEY by its SDL name, case ignored:
//                                    A, 1, Return, Escape, Space, Up, F6,
//                                    Keypad 1, Left Shift, ",", ...
//   FRAME pad P down|up|tap BUTTON   P 1-4, BUTTON 0-19 (numbers as in Input.h)
//   FRAME pad P axis AXIS VALUE      AXIS 0-5, VALUE -1 to 1 (stick y up positive)
//   FRAME pad P plug [NAME]          NAME as the game sees it, default "Gamepad"
//                                    ("Wireless Controller" is the DS4 family)
//   FRAME pad P unplug
//   FRAME pointer down|move|up X Y   in view pixels: 0-1920 x 0-1080, top left
//   FRAME tap X Y                    pointer down at FRAME, up at FRAME + 1
//   FRAME close                      the window's close button
//
// A tap (key, pad button or pointer) is down at FRAME and up at FRAME + 1.
// Buttons and axes of a pad position with no pad are dropped when played.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
  enum Kind { KeyDown, KeyUp, PadDown, PadUp, PadAxis, PadPlug, PadUnplug, PointerDown, PointerMove, PointerUp, Close };
  long frame = 0;
  Kind kind = KeyDown;
  Key key = Key::Unknown;
  int pad = 0;    // 1-4
  int index = 0;  // button or axis
  float value = 0;
  Vec2 position;  // view pixels
  std::string name;
  int line = 0;  // where the script says it
};

class InputScript {
 public:
  static constexpr long kMaxFrame = 1000000000;  // about six months at 60 frames a second
  static constexpr size_t kMaxLineLength = 512;
  static constexpr size_t kMaxPadName = 40;
  static constexpr size_t kMaxFileSize = 8u << 20;

  // Reads `text`; on a bad line returns false with `error` as
  // "SOURCE:LINE: problem" and leaves `out` empty. Never throws.
  static bool Parse(std::string_view text, const std::string& source, InputScript& out, std::string& error);
  // The same from a file; an unreadable or oversized file is an error "PATH: problem".
  static bool Load(const std::string& path, InputScript& out, std::string& error);

  // Every event in frame order; events of one frame keep the script's order.
  const std::vector<InputEvent>& events() const { return events_; }
  bool empty() const { return events_.empty(); }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
