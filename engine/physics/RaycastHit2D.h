#pragma once
// The nearest collider a ray met. Empty (false) when it met none.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // world units
  Vec2 normal;         // unit surface normal at the point, facing the ray's origin
  float fraction = 0;  // of the cast distance, 0..1
  float distance = 0;  // world units from the origin
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
