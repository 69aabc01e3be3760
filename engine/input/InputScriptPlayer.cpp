/*
 * Walks the sorted events with next_, handing those that are due to the Input on each Feed. Keys
 * and pads go straight through, pad buttons and axes only if PadThere finds a pad. The pointer is
 * kept as one Touch whose phase Feed ages at the start of a frame and Pointer then changes; the
 * result is sent once, after all events of the frame. Frames must be fed in rising order.
 */
#include "engine/input/InputScriptPlayer.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(const InputScript& script, Input& input)
    : events_(script.events()), input_(input) {
  pointer_.id = kPointerId;
}

bool InputScriptPlayer::Feed(long frame) {
  bool close = false;
  bool changed = false;
  // A pointer that went down last frame and was lifted at once ends now, so
  // the game sees both its Began and its Ended.
  if (upPending_) {
    upPending_ = false;
    pointer_.phase = Touch::Ended;
    down_ = false;
    changed = true;
  } else if (down_) {
    pointer_.phase = Touch::Stationary;
  }
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const InputEvent& e = events_[next_];
    switch (e.kind) {
      case InputEvent::KeyDown:
      case InputEvent::KeyUp:
        input_.SetKey(e.key, e.kind == InputEvent::KeyDown);
        break;
      case InputEvent::PadDown:
      case InputEvent::PadUp:
      case InputEvent::PadAxis:
        if (!PadThere(e.pad)) {
          // Counts every dropped event but logs only the first, so a long script cannot flood the
          // log.
          if (dropped_++ == 0)
            Log("input script line " + std::to_string(e.line) + ": no pad at position " + std::to_string(e.pad) +
                "; its buttons and sticks are ignored until one is plugged");
        } else if (e.kind == InputEvent::PadAxis) {
          input_.SetJoystickAxis(e.pad, e.index, e.value);
        } else {
          input_.SetJoystickButton(e.pad, e.index, e.kind == InputEvent::PadDown);
        }
        break;
      case InputEvent::PadPlug:
        // Noted here as well as passed on, so that button events later in the same Feed already
        // find the pad.
        padState_[static_cast<size_t>(e.pad - 1)] = 1;
        input_.ConnectJoystick(e.pad, e.name);
        break;
      case InputEvent::PadUnplug:
        padState_[static_cast<size_t>(e.pad - 1)] = -1;
        input_.DisconnectJoystick(e.pad);
        break;
      case InputEvent::PointerDown:
      case InputEvent::PointerMove:
      case InputEvent::PointerUp:
        Pointer(e, changed);
        break;
      case InputEvent::Close:
        close = true;
        break;
    }
  }
  if (changed) {
    std::vector<Touch> touches;
    // An ended pointer has down_ false already, so its phase is tested too; otherwise the lift
    // would be left out.
    if (down_ || pointer_.phase == Touch::Ended) touches.push_back(pointer_);
    input_.SetTouches(std::move(touches), 1);
  }
  return close;
}

bool InputScriptPlayer::PadThere(int pad) const {
  int state = padState_[static_cast<size_t>(pad - 1)];
  if (state != 0) return state > 0;
  return !input_.JoystickNames()[static_cast<size_t>(pad - 1)].empty();
}

void InputScriptPlayer::Pointer(const InputEvent& e, bool& changed) {
  Vec2 at = viewToWindow_ ? viewToWindow_(e.position) : e.position;
  switch (e.kind) {
    case InputEvent::PointerDown:
      if (down_) {  // a lift the script never wrote: the finger just moves
        pointer_.position = at;
        // A pointer that began this frame keeps Began while its position changes, so the game does
        // not miss the start.
        if (pointer_.phase == Touch::Stationary) pointer_.phase = Touch::Moved;
        break;
      }
      down_ = true;
      upPending_ = false;
      pointer_.position = at;
      pointer_.phase = Touch::Began;
      break;
    case InputEvent::PointerMove:
      if (!down_) return;  // nothing shows a pointer that touches nothing
      pointer_.position = at;
      if (pointer_.phase == Touch::Stationary) pointer_.phase = Touch::Moved;
      break;
    default:
      if (!down_) return;
      pointer_.position = at;
      // Down and up both at frame 5 give Began in 5; down_ stays true and the next Feed turns the
      // touch to Ended.
      if (pointer_.phase == Touch::Began) {
        upPending_ = true;
      } else {
        pointer_.phase = Touch::Ended;
        down_ = false;
      }
      break;
  }
  changed = true;
}

}  // namespace engine
