/*
 * Maps the offset points through the given frame first, then cuts the resulting outline into
 * convex pieces appended to out.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonMath.h"

namespace engine {

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const {
  std::vector<Vec2> mapped;
  mapped.reserve(points.size());
  for (Vec2 p : points) mapped.push_back(frame.Map(p + offset));
  AppendConvexPieces(std::move(mapped), out);
}

}  // namespace engine
