#pragma once
// The 2D physics of a runtime, over Box2D. Add one to the Runtime with
// AddSystem; bodies and colliders of every object then take part.
//
// Each fixed step (after every object's FixedUpdate): transforms the game
// moved are pushed into Box2D, Box2D steps, dynamic and kinematic bodies move
// their transforms, then contacts are reported to CollisionHandler components.
// Box2D is never changed from inside its own callbacks: changes made by the
// handlers apply at the next step (or query).
//
// All positions, sizes, speeds and normals are world units (see PhysicsUnits.h).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class ContactBook;
class GameObject;
class Rigidbody2D;
class Runtime;
class TriggerFinder;

class PhysicsWorld : public System {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  // Zero gravity; no body sleeps.
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the object's runtime; nullptr when it has none.
  static PhysicsWorld* Of(const GameObject& obj);

  void FixedStep() override;
  void OnObjectDestroyed(GameObject& obj) override;

  // Advances physics by `seconds` and reports contacts; FixedStep does this with
  // the fixed step. Not from inside a contact report.
  void Simulate(float seconds);
  // Brings Box2D up to date with the objects (bodies added, transforms moved,
  // colliders changed) without stepping. Steps and queries do it themselves.
  void SyncTransforms();

  // The Box2D world underneath, read-only: for measuring the engine against
  // Box2D alone. Game code goes through the components.
  const b2World& box2d() const { return *world_; }
  // Told just before and just after each Box2D step, with the world as the
  // step finds and leaves it: for benchmarks that time Box2D inside a match or
  // record what it was given. Not owned; nullptr (the default) for none.
  struct StepWatcher {
    virtual ~StepWatcher() = default;
    virtual void BeforeBox2dStep(const b2World& world, float seconds) = 0;
    virtual void AfterBox2dStep(const b2World& world) = 0;
  };
  void SetStepWatcher(StepWatcher* watcher) { watcher_ = watcher; }

  // Units per second squared; zero by default.
  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  // Approaches slower than this (units per second) do not bounce; 1 by default.
  float bounceThreshold() const { return bounceThreshold_; }
  void SetBounceThreshold(float unitsPerSecond);
  // Whether bodies at rest may sleep; off by default, so every trigger stays live.
  void SetAllowSleeping(bool allow);
  // Swaps the Box2D world for a fresh one with the same settings, so that what
  // follows runs as in a fresh process (Box2D numbers new bodies from what
  // earlier ones freed, and those numbers order its contacts). Only between
  // scenes, with no body in the world; returns false, changing nothing, otherwise.
  bool Renew();
  int velocityIterations = 8;
  int positionIterations = 3;

  // Whether colliders of layers a and b (0-31) meet; all pairs do by default.
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;
  // Makes two colliders pass through each other (or meet again); a contact in
  // place ends at the next step.
  void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const;
  // Whether triggers are found by the queries below; on by default.
  bool queriesHitTriggers = true;

  // Queries may be made at any time, also from inside contact reports; they
  // see the objects as they are now.
  // The simulated colliders that overlap the circle / contain the point, on a
  // layer of `layerMask`, in the order they were created. The first, or nullptr.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  // The nearest collider along `direction` within `distance` units. A ray that
  // starts inside a collider does not hit that collider.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       uint32_t layerMask = kAllLayers);

 private:
  friend class Collider2D;
  friend class ContactBook;
  friend class Rigidbody2D;

  // Components join when they wake (or at the first step, when the world came
  // after them) and leave when their object is destroyed.
  void Register(Rigidbody2D& rb);
  void Register(Collider2D& c);
  void Unregister(Rigidbody2D& rb);
  void Unregister(Collider2D& c);

  void AdoptExisting();
  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void RebuildFixtures(Collider2D& c, b2Body* body, Rigidbody2D* rb);
  void DestroyFixtures(Collider2D& c);
  void ReleaseStaticBody(Collider2D& c);
  void ApplyMoves(float seconds);
  void WriteBack();
  void FindTriggerOverlaps();
  ShapeFrame FrameFor(const Collider2D& c, const Rigidbody2D* rb) const;
  ShapeFrame FrameBelowBody(const Collider2D& c, const Rigidbody2D& rb, Vec2 scale) const;
  // The body a collider sits on: its own object's or the nearest parent's.
  Rigidbody2D* BodyFor(Collider2D& c);
  Rigidbody2D* FindBodyFor(Collider2D& c, uint64_t hierarchyVersion);
  bool QueryAccepts(const Collider2D& c, uint32_t layerMask) const;
  // Whether the collider takes part now: enabled, on a live object active in the hierarchy.
  bool ColliderWanted(Collider2D& c) const;
  // Asked of every pair Box2D or a trigger looks at.
  bool LayersMeet(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMasks_[a] >> b) & 1u;
  }

  const Runtime* runtime_ = nullptr;  // of the components registered
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactBook> contacts_;
  std::unique_ptr<TriggerFinder> triggers_;
  std::vector<Rigidbody2D*> bodies_;     // in registration order
  std::vector<Collider2D*> colliders_;   // in registration order
  std::vector<ShapeDesc> scratch_;
  uint32_t layerMasks_[32];
  float bounceThreshold_ = 1;
  bool adopted_ = false;
  // Changes whenever a body joins, leaves or gets its Box2D body; with the
  // runtime's hierarchy version it keeps each collider's body lookup.
  uint64_t bodiesVersion_ = 0;
  // Changes whenever broad-phase proxies may come or go: fixtures built or
  // destroyed, bodies switched on or off or destroyed, colliders joining or
  // leaving. The trigger finder keeps its lists while it holds.
  uint64_t proxiesVersion_ = 0;
  bool stepping_ = false;
  bool reporting_ = false;
  StepWatcher* watcher_ = nullptr;
};

}  // namespace engine
