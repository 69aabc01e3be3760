/*
 * Keeps a body's settings in fields and mirrors them onto a Box2D body while one exists. Setters
 * store the value first and then forward it, so a value given before the body exists is still held
 * in the field. Getters for motion prefer the live body and fall back on the stored or transform
 * value. Move requests are only recorded here, and mass changes that cannot be applied yet leave
 * massDirty_ set.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Dynamic leaves the switch for the shared return, so a value outside the enum also gives a
// dynamic body.
b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody2D::Awake() {
  if (PhysicsWorld* w = PhysicsWorld::Of(gameObject())) w->Register(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (body_) body_->SetType(ToB2(type));
  // Box2D recomputes the mass from the densities on a type change, which drops a mass set by hand.
  massDirty_ = true;
}

Vec2 Rigidbody2D::velocity() const { return body_ ? ToUnits(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Finite(v)) return;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(ToMeters(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Finite(degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

float Rigidbody2D::mass() const {
  return useAutoMass_ && body_ && type_ == RigidbodyType2D::Dynamic ? body_->GetMass() : mass_;
}

void Rigidbody2D::SetMass(float mass) {
  // The floor keeps later divisions by mass_ finite: a mass of 0 is stored as 0.0001.
  mass_ = std::max(NonNegative(mass), 1e-4f);
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  massDirty_ = true;
  // Box2D refuses mass changes while its world is locked in a step, so the flag stays set.
  if (!body_ || body_->GetWorld()->IsLocked()) return;
  massDirty_ = false;
  if (type_ != RigidbodyType2D::Dynamic) return;
  body_->ResetMassData();  // density x area, about the shapes' centre
  if (useAutoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  // Inertia grows in step with mass: shapes weighing 4 with inertia 2, given mass_ 1, end with
  // 0.5. Massless shapes get 0 instead of a division by zero.
  md.I = md.mass > 0 ? md.I * (mass_ / md.mass) : 0;
  md.mass = mass_;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetLinearDamping(float d) {
  linearDamping_ = d = NonNegative(d);
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDamping(float d) {
  angularDamping_ = d = NonNegative(d);
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::SetFixedRotation(bool on) {
  fixedRotation_ = on;
  if (body_) body_->SetFixedRotation(on);
  massDirty_ = true;
}

void Rigidbody2D::SetGravityScale(float s) {
  if (!Finite(s)) return;
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}

void Rigidbody2D::SetBullet(bool on) {
  isBullet_ = on;
  if (body_) body_->SetBullet(on);
}

void Rigidbody2D::SetSimulated(bool on) { simulated_ = on; }

Vec2 Rigidbody2D::position() const {
  return body_ ? ToUnits(body_->GetPosition()) : gameObject().transform().position().xy();
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * kRad2Deg : gameObject().transform().rotation();
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
  if (!Finite(worldPosition)) return;
  // A second call before the target is used replaces the first.
  hasMoveTarget_ = true;
  moveTarget_ = worldPosition;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!Finite(degrees)) return;
  hasRotateTarget_ = true;
  rotateTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (!Finite(force)) return;
  // Force over mass is an acceleration, so metres scale it like a length.
  if (body_)
    body_->ApplyForceToCenter(ToMeters(force), true);
  else
    pendingForce_ += force;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (!Finite(impulse)) return;
  if (body_)
    body_->ApplyLinearImpulseToCenter(ToMeters(impulse), true);
  else if (type_ == RigidbodyType2D::Dynamic)
    velocity_ += impulse / mass_;
}

}  // namespace engine
