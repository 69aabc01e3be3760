/*
 * Builds a capsule from a box and two equal circles, or one circle if it is no longer than wide.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const {
  Vec2 full = frame.Size(size);
  bool vertical = direction == CapsuleDirection2D::Vertical;
  float across = vertical ? full.x : full.y;
  float along = vertical ? full.y : full.x;
  float r = across * 0.5f;
  if (r <= 0) return;
  Vec2 center = frame.Map(offset);
  // A vertical 1 by 3 capsule has r 0.5 and halfStraight 1.5 - 0.5 = 1: the circles sit 1 either
  // side of the centre, with the box between.
  float halfStraight = std::max(0.f, along * 0.5f - r);
  if (halfStraight <= 0) {
    out.push_back(ShapeDesc::Circle(center, r));
    return;
  }
  // The long axis in the body frame; a mirror leaves the line where it is.
  float axisAngle = frame.rotation + (vertical ? kPi / 2 : 0.f);
  Vec2 axis{std::cos(axisAngle), std::sin(axisAngle)};
  out.push_back(ShapeDesc::Box(center, {halfStraight, r}, axisAngle));
  out.push_back(ShapeDesc::Circle(center + axis * halfStraight, r));
  out.push_back(ShapeDesc::Circle(center - axis * halfStraight, r));
}

}  // namespace engine
