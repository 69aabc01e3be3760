#pragma once
// A physics body for its object. The body follows the object's transform when
// the game moves it, and moves the transform when physics moves the body (once
// per fixed step). Colliders on the object and its children (down to the next
// Rigidbody2D) belong to this body.
//
// Every setting can be changed at any time, also before the first step and
// inside contact reports; the Box2D body exists from the first physics step
// after the component was added. Speeds are world units per second, angles
// degrees (counter-clockwise), masses plain mass units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  void Awake() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);

  // Units per second. Setting it on a static body has no effect.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // With useAutoMass off (the default) the body weighs `mass` whatever its
  // colliders; with it on, the colliders' density times their area.
  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);

  // Per second; 0 keeps speeds forever.
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float d);
  float angularDamping() const { return angularDamping_; }
  void SetAngularDamping(float d);
  bool fixedRotation() const { return fixedRotation_; }
  void SetFixedRotation(bool on);
  // Multiplier of the world's gravity (which is zero unless set).
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  // Continuous collision against other dynamic bodies too (against static and
  // kinematic ones it is always on), so a fast ball cannot pass through them.
  bool isBullet() const { return isBullet_; }
  void SetBullet(bool on);
  // Off: the body and its colliders leave the simulation (like an inactive object).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);

  // Layer (0-31) of the colliders of this body that do not set their own.
  int layer = 0;

  // The body's world position and rotation (degrees), as physics sees them.
  Vec2 position() const;
  float rotation() const;
  // Moves the body to `worldPosition` during the next step, with the velocity
  // that gets it there for that step only (a kinematic body lands exactly; a
  // dynamic one may be stopped on the way). Its own velocity is kept.
  void MovePosition(Vec2 worldPosition);
  // Turns the body to `degrees` during the next step, likewise.
  void MoveRotation(float degrees);
  // Mass x units/s^2, acting through the centre of mass during the next step.
  void AddForce(Vec2 force);
  // Mass x units/s, changing the velocity at once.
  void AddImpulse(Vec2 impulse);

 private:
  friend class PhysicsWorld;
  void ApplyMass();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  Vec2 velocity_{};         // kept while there is no Box2D body
  float angularVelocity_ = 0;
  float mass_ = 1;
  bool useAutoMass_ = false;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool fixedRotation_ = false;
  float gravityScale_ = 1;
  bool isBullet_ = false;
  bool simulated_ = true;
  Vec2 pendingForce_{};
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_{};
  bool hasRotateTarget_ = false;
  float rotateTarget_ = 0;
  // The body's own velocities while a Move* borrows them for one step.
  Vec2 velocityBeforeMove_{};
  float angularBeforeMove_ = 0;
  // What the transform said when physics last agreed with it (a difference
  // means the game moved the object), and where Box2D had the body then.
  Vec2 syncedPosition_{};
  float syncedRotation_ = 0;
  Vec2 bodyPosition_{};
  float bodyAngle_ = 0;  // radians
  bool massDirty_ = true;
};

}  // namespace engine
