#pragma once
// A rectangle of `size` (world units) centred on `offset`, turned by `angle` degrees.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  float angle = 0;
  void BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const override;
  bool GetShapeInputs(ShapeInputs& out) const override {
    out = {offset.x, offset.y, size.x, size.y, angle, 0};
    return true;
  }
};

}  // namespace engine
