#pragma once
// Conversions between world units and Box2D's metres, for the physics folder only.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

inline b2Vec2 ToMeters(Vec2 v) { return {v.x / kUnitsPerMeter, v.y / kUnitsPerMeter}; }
inline Vec2 ToUnits(b2Vec2 v) { return {v.x * kUnitsPerMeter, v.y * kUnitsPerMeter}; }

// Box2D asserts (and the packaged library keeps its asserts) on NaN or
// infinite input, so nothing from the game reaches it unchecked.
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// A non-negative material value; NaN counts as 0.
inline float NonNegative(float v) { return v > 0 && std::isfinite(v) ? v : 0.f; }

class Collider2D;
// The collider a fixture was made for.
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace engine
