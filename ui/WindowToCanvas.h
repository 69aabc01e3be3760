#pragma once
// Where a touch or a click lands on the screen canvas that every screen lays
// its items out on.
#include "engine/core/Math.h"

namespace tumbleberry {

// Window pixels -> canvas pixels of the screen canvas (origin at the view's
// centre, y up), through the window's letterbox.
engine::Vec2 WindowToCanvas(engine::Vec2 window);

}  // namespace tumbleberry
