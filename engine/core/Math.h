/*
 * Value types and scalar helpers that the engine passes by copy. Arithmetic returns new values and
 * only the compound operators change their object. Nothing clamps or checks its input unless its
 * name says so, so division by zero and out-of-range factors go straight through.
 */
#pragma once
// Small value types shared by the whole engine: 2D/3D vectors and colours.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison per component, with no tolerance: results that differ only by rounding are
  // unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root; compare it with a squared distance, such as 25 for a radius of 5.
  constexpr float SqrLength() const { return x * x + y * y; }
  // Unit vector in the same direction; the zero vector stays zero.
  Vec2 Normalized() const {
    // Vectors no longer than 0.000001 also count as zero, which keeps the division from blowing up
    // rounding noise.
    float l = Length();
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Lets a Vec2 stand wherever a Vec3 is expected, as in v3 + v2. The way back drops z and so must
  // be asked for with xy().
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D positions widen freely
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  // The default is opaque white.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // From 0-255 channels, as art tools write them.
  static constexpr Color Rgb255(int r, int g, int b, int a = 255) {
    // The float divisor matters, since integer division would turn every channel below 255 into 0.
    // Channels outside 0-255 are not clamped.
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

// Expects lo <= hi. NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
// Not clamped: t = 1.5 from 0 to 10 gives 15, which lets overshooting eases carry past the target.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Two Vec2 arguments also land here through the implicit widening, and the result is then a Vec3.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// Alpha is blended separately, like any other channel, and colours are not premultiplied.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
