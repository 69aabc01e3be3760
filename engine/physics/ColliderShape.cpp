/*
 * Fills shape descriptions and maps collider-space values into the body frame. Fields a kind
 * doesn't use keep their defaults, so the memberwise comparison sees only real differences.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShapeDesc ShapeDesc::Circle(Vec2 center, float radius) {
  ShapeDesc d;
  d.kind = Kind::Circle;
  d.center = center;
  d.radius = radius;
  return d;
}

ShapeDesc ShapeDesc::Box(Vec2 center, Vec2 halfSize, float angle) {
  ShapeDesc d;
  d.kind = Kind::Box;
  d.center = center;
  d.halfSize = halfSize;
  d.angle = angle;
  return d;
}

ShapeDesc ShapeDesc::Edge(Vec2 a, Vec2 b) {
  ShapeDesc d;
  d.kind = Kind::Edge;
  d.points[0] = a;
  d.points[1] = b;
  d.count = 2;
  return d;
}

Vec2 ShapeFrame::Map(Vec2 local) const {
  // Scale comes before rotation: with scale (2, 1) and a quarter turn, (1, 0) becomes (2, 0), then
  // origin + (0, 2).
  Vec2 s{local.x * scale.x, local.y * scale.y};
  if (rotation == 0) return origin + s;
  float c = std::cos(rotation), n = std::sin(rotation);
  return origin + Vec2{s.x * c - s.y * n, s.x * n + s.y * c};
}

float ShapeFrame::Length(float local) const { return local * std::max(std::fabs(scale.x), std::fabs(scale.y)); }

Vec2 ShapeFrame::Size(Vec2 local) const { return {std::fabs(local.x * scale.x), std::fabs(local.y * scale.y)}; }

float ShapeFrame::Angle(float localDegrees) const {
  // With scale (-1, 1), 30 degrees counts as -30; two negative axes cancel out.
  return rotation + (mirrored() ? -localDegrees : localDegrees) * kDeg2Rad;
}

}  // namespace engine
