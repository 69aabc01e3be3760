#pragma once
// A closed polygon through `points` (local space, world units, shifted by
// `offset`), convex or not; fewer than 3 usable points give no shape.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  void BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const override;
};

}  // namespace engine
