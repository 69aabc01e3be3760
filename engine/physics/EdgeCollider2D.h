#pragma once
// An open line through `points` (local space, world units, shifted by
// `offset`); solid from both sides. Use it for walls that have no inside.
#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
  void BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const override;
};

}  // namespace engine
