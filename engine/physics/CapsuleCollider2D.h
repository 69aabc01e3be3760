#pragma once
// A stadium: `size` is its full width and height (world units); the rounded
// ends sit on the long axis named by `direction`. A capsule shorter than it is
// wide along that axis is a circle.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size{0.5f, 1};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
  void BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const override;
  bool GetShapeInputs(ShapeInputs& out) const override {
    out = {offset.x, offset.y, size.x, size.y, direction == CapsuleDirection2D::Vertical ? 0.f : 1.f, 0};
    return true;
  }
};

}  // namespace engine
