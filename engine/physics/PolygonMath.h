#pragma once
// Plane geometry for colliders: Box2D takes only convex polygons of up to 8
// points, so anything else is cut into pieces that it takes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// Twice the signed area; positive for counter-clockwise points.
float SignedArea2(const std::vector<Vec2>& pts);
// Counter-clockwise convex hull without collinear or near-equal points (closer
// than `weld`); fewer than 3 points when the input has no area.
std::vector<Vec2> ConvexHull(const std::vector<Vec2>& pts, float weld);
// Appends convex Polygon descriptions covering the simple polygon `pts` (either
// winding). Degenerate input appends nothing.
void AppendConvexPieces(std::vector<Vec2> pts, std::vector<ShapeDesc>& out);

}  // namespace engine
