#include "engine/physics/SureOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How deep (metres) shapes must overlap for the answer to be sure without the
// distance test: a thousand times its reach (ten epsilons).
constexpr float kSurelyInside = 1e-3f;

// The core (the box without its skin) of a polygon child that is a rectangle
// lined up with the axes where its body stands: a fighter's hit zone, a block.
bool AxisAlignedCore(const b2Shape& s, const b2Transform& xf, b2AABB& core) {
  if (s.GetType() != b2Shape::e_polygon || xf.q.s != 0.f || xf.q.c != 1.f) return false;
  const auto& poly = static_cast<const b2PolygonShape&>(s);
  if (poly.m_count != 4) return false;
  for (int32 k = 0; k < 4; ++k) {
    const b2Vec2 n = poly.m_normals[k];
    if (!(n.x == 0 && std::fabs(n.y) == 1) && !(n.y == 0 && std::fabs(n.x) == 1)) return false;
  }
  core.lowerBound = core.upperBound = poly.m_vertices[0];
  for (int32 k = 1; k < 4; ++k) {
    core.lowerBound = b2Min(core.lowerBound, poly.m_vertices[k]);
    core.upperBound = b2Max(core.upperBound, poly.m_vertices[k]);
  }
  core.lowerBound += xf.p;
  core.upperBound += xf.p;
  return true;
}

bool DeeplyInside(const b2AABB& inner, const b2AABB& outer) {
  return inner.lowerBound.x - outer.lowerBound.x > kSurelyInside &&
         inner.lowerBound.y - outer.lowerBound.y > kSurelyInside &&
         outer.upperBound.x - inner.upperBound.x > kSurelyInside &&
         outer.upperBound.y - inner.upperBound.y > kSurelyInside;
}

// Two lined-up rectangles' cores overlap by more than the margin both ways.
bool CoresOverlapDeeply(const b2AABB& a, const b2AABB& b) {
  return std::min(a.upperBound.x, b.upperBound.x) - std::max(a.lowerBound.x, b.lowerBound.x) > kSurelyInside &&
         std::min(a.upperBound.y, b.upperBound.y) - std::max(a.lowerBound.y, b.lowerBound.y) > kSurelyInside;
}

// A circle against a lined-up rectangle's core: how far its centre is from
// the core against the two skins together, far from the edge of the answer.
std::optional<bool> CircleAgainstCore(const b2CircleShape& circle, const b2Transform& cx, const b2AABB& core,
                                      float coreSkin) {
  const b2Vec2 c = b2Mul(cx, circle.m_p);
  const float dx = std::max({core.lowerBound.x - c.x, 0.f, c.x - core.upperBound.x});
  const float dy = std::max({core.lowerBound.y - c.y, 0.f, c.y - core.upperBound.y});
  const float distance = std::sqrt(dx * dx + dy * dy);
  const float reach = circle.m_radius + coreSkin;
  if (distance < reach - kSurelyInside) return true;
  if (distance > reach + kSurelyInside) return false;
  return std::nullopt;
}

}  // namespace

std::optional<bool> SureOverlap(const b2Shape& fs, const b2Transform& fx, const b2AABB& fBox, const b2Shape& gs,
                                const b2Transform& gx, const b2AABB& gBox) {
  b2AABB fCore, gCore;
  const bool fRect = AxisAlignedCore(fs, fx, fCore);
  const bool gRect = AxisAlignedCore(gs, gx, gCore);
  if (fRect && gs.GetType() == b2Shape::e_circle)
    return CircleAgainstCore(static_cast<const b2CircleShape&>(gs), gx, fCore, fs.m_radius);
  if (gRect && fs.GetType() == b2Shape::e_circle)
    return CircleAgainstCore(static_cast<const b2CircleShape&>(fs), fx, gCore, gs.m_radius);
  // Otherwise only an overlap can be sure: deep between two rectangles, or a
  // child's whole box deep inside a rectangle's core.
  if (fRect && gRect) return CoresOverlapDeeply(fCore, gCore) ? std::optional<bool>(true) : std::nullopt;
  if ((fRect && DeeplyInside(gBox, fCore)) || (gRect && DeeplyInside(fBox, gCore))) return true;
  return std::nullopt;
}

}  // namespace engine
