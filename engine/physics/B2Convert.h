#pragma once
// Conversions between world units and Box2D's metres, for the physics folder only.
#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

inline b2Vec2 ToMeters(Vec2 v) { return {v.x / kUnitsPerMeter, v.y / kUnitsPerMeter}; }
inline Vec2 ToUnits(b2Vec2 v) { return {v.x * kUnitsPerMeter, v.y * kUnitsPerMeter}; }

class Collider2D;
// The collider a fixture was made for.
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace engine
