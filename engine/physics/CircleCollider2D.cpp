/*
 * Adds one circle at the mapped offset, or nothing unless the scaled radius is positive.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const {
  float r = frame.Length(radius);
  if (r > 0) out.push_back(ShapeDesc::Circle(frame.Map(offset), r));
}

}  // namespace engine
