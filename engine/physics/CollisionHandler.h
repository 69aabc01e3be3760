#pragma once
// Implemented by components that want contact reports. The world finds them by
// dynamic_cast among the components of the collider's object and of its body's
// object, and calls the enabled ones of active objects after each physics step,
// outside Box2D: a handler may create or destroy objects, bodies and colliders.
//
// Collisions (two solid colliders, at least one on a dynamic body): Enter when
// they start touching, Stay in every later step while they touch, Exit when
// they part. Triggers (either collider a trigger): the same for overlaps, Stay
// in every step. Two triggers, or two static colliders, are never reported.
// Exit also comes when a side is disabled (after the next step) or destroyed
// (at once, to the surviving side).
namespace engine {

class Collider2D;
struct Collision2D;

class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
