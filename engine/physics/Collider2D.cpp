/*
 * Numbers colliders in construction order and ties them to a physics world: Awake registers, and
 * the destructor unregisters if `world_` is set.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
uint64_t nextSerial = 1;
}  // namespace

Collider2D::Collider2D() : serial_(nextSerial++) {}

Collider2D::~Collider2D() {
  if (world_) world_->Unregister(*this);
}

void Collider2D::Awake() {
  if (PhysicsWorld* w = PhysicsWorld::Of(gameObject())) w->Register(*this);
}

}  // namespace engine
