#pragma once
// What a collision report hands to the handlers of one side. Everything is in
// world units and seen from that side: "other" is the collider it touched.
// The pointers are valid for the duration of the call only.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;              // world position, between the two surfaces
  Vec2 normal;             // unit, from the other collider toward this one
  float separation = 0;    // negative while overlapping
};

struct Collision2D {
  Collider2D* collider = nullptr;       // this side's collider
  Rigidbody2D* rigidbody = nullptr;     // this side's body; nullptr for a static collider
  Collider2D* other = nullptr;          // the collider that was touched
  GameObject* gameObject = nullptr;     // the other collider's object (read its tag)
  Rigidbody2D* otherRigidbody = nullptr;  // nullptr when the other side is static
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;
  Vec2 normal;                          // same as every contact's normal
  // This body's velocity minus the other's, as they met (before the step solved it).
  Vec2 relativeVelocity;
  // The other body's own velocity as they met; zero when it is static.
  Vec2 otherVelocityBefore;
  // This body's velocity now, after the step: a bounce has already happened.
  Vec2 velocity;
};

}  // namespace engine
