#pragma once
// The shared part of every collider: material, trigger flag, layer, and its
// place on a body. A collider belongs to the nearest Rigidbody2D on its object
// or a parent; with none it is static, on a static body at its own transform.
// The object's world scale scales the shapes (a negative scale mirrors them).
//
// Fields may be changed at any time; the change takes effect at the next
// physics step (or query). Disabling the component or deactivating the object
// takes the collider out of the simulation (its contacts end with an Exit).
#include <array>
#include <tuple>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;
  void Awake() override;

  // Overlaps instead of collisions: nothing bounces, OnTrigger* reports.
  bool isTrigger = false;
  // Centre of the shape in the object's local space (world units before scale).
  Vec2 offset{};
  // Combined as sqrt(a*b) between two colliders.
  float friction = 0.2f;
  // Bounciness, combined as max(a, b): 1 against anything keeps the speed.
  float restitution = 0;
  // Mass per square unit, used when the body's useAutoMass is on.
  float density = 1;
  // 0-31, or -1 for the layer of the body's Rigidbody2D (0 when static).
  int layer = -1;

  // The body this collider is on now; nullptr while static or not yet simulated.
  Rigidbody2D* attachedRigidbody() const { return rb_; }
  int EffectiveLayer() const { return LayerOn(rb_); }
  // True while the collider has shapes in the simulation.
  bool isSimulated() const { return !fixtures_.empty(); }
  // Unique per run and increasing: reports go out in the order of these.
  uint64_t serial() const { return serial_; }

  // Appends this collider's shapes, mapped by `frame` into the body frame.
  virtual void BuildShapes(const ShapeFrame& frame, std::vector<ShapeDesc>& out) const = 0;

  // The few numbers BuildShapes reads besides the frame, so a physics step can
  // tell cheaply that nothing changed. A shape of arbitrary points has none
  // (returns false) and is rebuilt and compared every step.
  using ShapeInputs = std::array<float, 6>;
  virtual bool GetShapeInputs(ShapeInputs& out) const {
    (void)out;
    return false;
  }

 private:
  friend class PhysicsWorld;
  friend class TriggerFinder;

  struct Material {
    bool isTrigger = false;
    float friction = 0, restitution = 0, density = 0;
    int layer = 0;
    bool operator==(const Material&) const = default;
  };
  // Layer and material as they would be on `rb`'s body (nullptr: static);
  // asked of every collider every step.
  int LayerOn(const Rigidbody2D* rb) const {
    if (ValidLayer(layer)) return layer;
    return rb && ValidLayer(rb->layer) ? rb->layer : 0;
  }
  Material MaterialOn(const Rigidbody2D* rb) const { return {isTrigger, friction, restitution, density, LayerOn(rb)}; }
  static bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

  PhysicsWorld* world_ = nullptr;
  uint64_t serial_ = 0;
  Rigidbody2D* rb_ = nullptr;       // owner of body_, when not static
  b2Body* body_ = nullptr;          // where the fixtures live
  b2Body* staticBody_ = nullptr;    // our own body while static
  std::vector<b2Fixture*> fixtures_;
  std::vector<ShapeDesc> built_;
  Material builtMaterial_;
  // Frame (origin, rotation, scale) and inputs the built shapes came from
  // (`builtKeyValid_` when known).
  using BuildKey = std::array<float, 5 + std::tuple_size_v<ShapeInputs>>;
  BuildKey builtKey_{};
  bool builtKeyValid_ = false;
  Rigidbody2D* bodyLookup_ = nullptr;  // what BodyFor found, valid for the two versions
  uint64_t bodyLookupBodies_ = ~0ULL;
  uint64_t bodyLookupHierarchy_ = ~0ULL;
  // Whether the object was active in the hierarchy, as of the runtime's
  // activation version `activeVersion_`: most colliders of a match sit on
  // pooled objects that stay switched off for many steps.
  uint64_t activeVersion_ = ~0ULL;
  bool activeInHierarchy_ = false;
  Vec2 syncedPosition_{};           // static body's pose as last pushed
  float syncedRotation_ = 0;
};

}  // namespace engine
