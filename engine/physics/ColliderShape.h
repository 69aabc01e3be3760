#pragma once
// The geometry a collider asks its body for, in world units in the body's
// frame, and the frame that maps the collider's own space into it. Colliders
// describe their shapes afresh at every step; the world rebuilds Box2D
// fixtures only when a description changes.
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct ShapeDesc {
  enum class Kind { Circle, Box, Polygon, Edge };
  Kind kind = Kind::Circle;
  Vec2 center;        // Circle, Box
  float radius = 0;   // Circle
  Vec2 halfSize;      // Box
  float angle = 0;    // Box, radians
  std::array<Vec2, 8> points{};  // Polygon (convex, at most 8), Edge (2)
  int count = 0;
  bool operator==(const ShapeDesc&) const = default;

  static ShapeDesc Circle(Vec2 center, float radius);
  static ShapeDesc Box(Vec2 center, Vec2 halfSize, float angle);
  static ShapeDesc Edge(Vec2 a, Vec2 b);
};

// From the collider object's local space to the body frame: the collider's
// signed world scale, then its rotation and position relative to the body.
struct ShapeFrame {
  Vec2 origin;
  float rotation = 0;  // radians
  Vec2 scale{1, 1};

  Vec2 Map(Vec2 local) const;
  // A length that does not stretch with direction (radii): the larger scale.
  float Length(float local) const;
  // A size scaled per axis, always positive.
  Vec2 Size(Vec2 local) const;
  // A local angle (degrees) in the body frame (radians); mirroring reverses it.
  float Angle(float localDegrees) const;
  bool mirrored() const { return (scale.x < 0) != (scale.y < 0); }
};

}  // namespace engine
