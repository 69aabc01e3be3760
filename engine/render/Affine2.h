#pragma once
// A 2D affine map (2x2 linear part plus translation), used to carry object
// and canvas transforms down to the four corners of what is drawn.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2 {
  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies only the linear part (for directions and extents).
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (this * o)(p) == this(o(p))
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  constexpr float Determinant() const { return a * d - b * c; }

  static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise in a y-up space.
  static Affine2 Rotate(float degrees) {
    if (degrees == 0) return {};
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Scale, then rotate, then translate: the order Transform uses.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) { return Translate(t) * Rotate(degrees) * Scale(s); }
  // Local space of `t` -> world, through every parent (as Transform::TransformPoint).
  static Affine2 LocalToWorld(const Transform& t);
};

}  // namespace engine
