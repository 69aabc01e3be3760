/*
 * Joins neighbouring points into edges, dropping those no longer than 0.0001 units.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const {
  // Written as `i + 1` because `size() - 1` would wrap on an empty list.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 a = frame.Map(points[i] + offset), b = frame.Map(points[i + 1] + offset);
    if ((b - a).SqrLength() > 1e-8f) out.push_back(ShapeDesc::Edge(a, b));
  }
}

}  // namespace engine
