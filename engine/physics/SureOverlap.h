#pragma once
// Whether two shapes overlap, where plain geometry gives the answer Box2D's
// distance test would give (b2TestOverlap, ten epsilons of reach) without
// running it: rectangles lined up with the axes against each other or against
// circles, away from the edge of the answer by a thousand times that reach.
#include <optional>

#include <box2d/box2d.h>

namespace engine {

// Single-child shapes `a` and `b` at `ax` and `bx`, with their tight boxes
// there (b2Shape::ComputeAABB); std::nullopt where only the test can tell.
std::optional<bool> SureOverlap(const b2Shape& a, const b2Transform& ax, const b2AABB& aBox, const b2Shape& b,
                                const b2Transform& bx, const b2AABB& bBox);

}  // namespace engine
