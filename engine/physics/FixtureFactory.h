#pragma once
// Turns shape descriptions (world units) into Box2D fixtures, refusing the
// degenerate ones Box2D would assert on.
#include "engine/physics/B2Convert.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// A fixture for `shape` on `body` with the material in `def` (its shape is set
// here); nullptr when the shape is too small or flat to simulate.
b2Fixture* CreateFixture(b2Body& body, const ShapeDesc& shape, b2FixtureDef def);

}  // namespace engine
