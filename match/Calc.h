#pragma once
// Small geometry used by the arena layouts.
#include "engine/core/Math.h"

namespace tumbleberry {

struct Calc {
  // `point` turned about `pivot` by `angle` degrees, counter-clockwise.
  static engine::Vec2 RotatePoint(engine::Vec2 pivot, engine::Vec2 point, float angle);
};

}  // namespace tumbleberry
