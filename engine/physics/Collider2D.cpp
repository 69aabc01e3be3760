#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
uint64_t nextSerial = 1;

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

Collider2D::Collider2D() : serial_(nextSerial++) {}

Collider2D::~Collider2D() {
  if (world_) world_->Unregister(*this);
}

void Collider2D::Awake() {
  if (PhysicsWorld* w = PhysicsWorld::Of(gameObject())) w->Register(*this);
}

int Collider2D::EffectiveLayer() const { return LayerOn(rb_); }

int Collider2D::LayerOn(const Rigidbody2D* rb) const {
  if (ValidLayer(layer)) return layer;
  if (rb && ValidLayer(rb->layer)) return rb->layer;
  return 0;
}

Collider2D::Material Collider2D::MaterialOn(const Rigidbody2D* rb) const {
  return {isTrigger, friction, restitution, density, LayerOn(rb)};
}

}  // namespace engine
