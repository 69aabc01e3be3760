#pragma once
// One finger on the screen (or the mouse with its left button held, id 0).
#include "engine/core/Math.h"

namespace engine {

struct Touch {
  int id = 0;         // stable while the finger stays down; small numbers, reused
  Vec2 position;      // pixels of the window, origin top left, y down
  enum Phase { Began, Moved, Stationary, Ended } phase = Began;
};

}  // namespace engine
