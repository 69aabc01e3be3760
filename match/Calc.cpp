/*
 * Rotates the point's offset, then adds the pivot back: (3, 1) about (1, 1) by 90 degrees gives
 * (1, 3).
 */
#include "match/Calc.h"

#include <cmath>

namespace tumbleberry {

engine::Vec2 Calc::RotatePoint(engine::Vec2 pivot, engine::Vec2 point, float angle) {
  float a = angle * engine::kDeg2Rad;
  float c = std::cos(a), s = std::sin(a);
  float dx = point.x - pivot.x, dy = point.y - pivot.y;
  return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
}

}  // namespace tumbleberry
