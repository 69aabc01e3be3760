#pragma once
// A circle of `radius` (world units) around `offset`; scaled by the larger axis of the object's scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  void BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const override;
  bool GetShapeInputs(ShapeInputs& out) const override {
    out = {offset.x, offset.y, radius, 0, 0, 0};
    return true;
  }
};

}  // namespace engine
