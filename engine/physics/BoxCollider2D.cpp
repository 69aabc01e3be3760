/*
 * Describes the collider as one box, or as no shape when either side is not positive.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const {
  Vec2 half = frame.Size(size) * 0.5f;
  if (half.x > 0 && half.y > 0) out.push_back(ShapeDesc::Box(frame.Map(offset), half, frame.Angle(angle)));
}

}  // namespace engine
