#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <box2d/b2_timer.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/FixtureFactory.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerFinder.h"

// Box2D reads the wall clock around every step, island and time-of-impact
// search for its profile figures, which nothing here reads; under a busy
// machine those reads were a tenth of a match's time. These definitions take
// the place of the library's own (its calls go through the dynamic linker),
// so the figures read zero and no step depends on the clock.
void b2Timer::Reset() {
  m_start_sec = 0;
  m_start_usec = 0;
}
float b2Timer::GetMilliseconds() const { return 0; }

namespace engine {
namespace {

// Where the game has the object; a broken (non-finite) transform keeps the
// body where it was instead of reaching Box2D.
bool ReadPose(const Transform& t, Vec2& pos, float& rot) {
  Vec2 p = t.position().xy();
  float r = t.rotation();
  if (!Finite(p) || !Finite(r)) return false;
  pos = p;
  rot = r;
  return true;
}

// Whether a collider's shapes were built from this frame and these inputs.
// Asked of every collider every step, and nearly always so: the same bits
// are the same numbers (a key holding a NaN, which equals nothing, is never
// kept), so whole words are compared first; only 0 and -0 are equal numbers
// in other bits, and the number by number compare finds them.
template <class Key, class Inputs>
bool KeyIs(const Key& key, const ShapeFrame& f, const Inputs& inputs) {
  static_assert(sizeof(ShapeFrame) == 5 * sizeof(float) && sizeof(Inputs) + sizeof(ShapeFrame) == sizeof(Key));
  if (std::memcmp(key.data(), &f, sizeof f) == 0 && std::memcmp(key.data() + 5, inputs.data(), sizeof inputs) == 0)
    return true;
  if (key[0] != f.origin.x || key[1] != f.origin.y || key[2] != f.rotation || key[3] != f.scale.x ||
      key[4] != f.scale.y)
    return false;
  for (size_t i = 0; i < inputs.size(); ++i)
    if (key[5 + i] != inputs[i]) return false;
  return true;
}

template <class Key>
bool HoldsNaN(const Key& key) {
  return std::any_of(key.begin(), key.end(), [](float v) { return std::isnan(v); });
}

bool Wanted(const Component& c) {
  const GameObject& o = c.gameObject();
  return c.enabled && !o.isDestroyed() && o.activeInHierarchy();
}

template <class T>
void EraseOne(std::vector<T*>& v, T* item) {
  auto it = std::find(v.begin(), v.end(), item);
  if (it != v.end()) v.erase(it);
}

// Collects colliders overlapping a probe shape.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape& probe, std::function<bool(const Collider2D&)> accept)
      : probe_(probe), accept_(std::move(accept)) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider2D* c = ColliderOf(f);
    if (!c || !accept_(*c)) return true;
    b2Transform identity;
    identity.SetIdentity();
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&probe_, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
        found.push_back(c);
        break;
      }
    return true;
  }
  std::vector<Collider2D*> found;

 private:
  const b2Shape& probe_;
  std::function<bool(const Collider2D&)> accept_;
};

// Keeps the nearest hit; among equally near ones the oldest collider, so the
// answer does not depend on the broad phase's tree.
class NearestRay : public b2RayCastCallback {
 public:
  NearestRay(std::function<bool(const Collider2D&)> accept, float lengthMetres)
      : accept_(std::move(accept)), length_(lengthMetres) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& /*point*/, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(f);
    if (!c || !accept_(*c)) return -1;
    if (f->GetShape()->GetType() == b2Shape::e_polygon) {
      // Box2D casts against the polygon without its skin; boxes are built
      // that much smaller than their size, so step back out to the surface.
      float along = std::fabs(b2Dot(normal, dir));
      if (along > 1e-3f) fraction = std::max(0.f, fraction - b2_polygonRadius / (along * length_));
    }
    if (!hit || fraction < hit.fraction || (fraction == hit.fraction && c->serial() < hit.collider->serial())) {
      hit.collider = c;
      hit.fraction = fraction;
      hit.normal = {normal.x, normal.y};
    }
    return std::max(fraction, 1e-6f);  // 0 would end the cast
  }
  b2Vec2 dir{};
  RaycastHit2D hit;

 private:
  std::function<bool(const Collider2D&)> accept_;
  float length_;
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), contacts_(std::make_unique<ContactBook>(*this)),
      triggers_(std::make_unique<TriggerFinder>()) {
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), kAllLayers);
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
  world_->SetContactListener(nullptr);
  for (Rigidbody2D* rb : bodies_) {
    rb->world_ = nullptr;
    rb->body_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = c->staticBody_ = nullptr;
    c->rb_ = nullptr;
    c->fixtures_.clear();
    c->built_.clear();
  }
  world_.reset();
}

PhysicsWorld* PhysicsWorld::Of(const GameObject& obj) { return obj.runtime().GetSystem<PhysicsWorld>(); }

void PhysicsWorld::FixedStep() { Simulate(Time::fixedDeltaTime); }

void PhysicsWorld::Simulate(float seconds) {
  if (stepping_ || reporting_ || !(seconds > 0) || !Finite(seconds)) return;
  SyncTransforms();
  ApplyMoves(seconds);
  stepping_ = true;
  if (watcher_) watcher_->BeforeBox2dStep(*world_, seconds);
  world_->Step(seconds, velocityIterations, positionIterations);
  if (watcher_) watcher_->AfterBox2dStep(*world_);
  stepping_ = false;
  WriteBack();
  FindTriggerOverlaps();
  reporting_ = true;
  contacts_->Dispatch();
  reporting_ = false;
}

// ---- registration ----------------------------------------------------------

void PhysicsWorld::Register(Rigidbody2D& rb) {
  if (rb.world_) return;
  rb.world_ = this;
  bodies_.push_back(&rb);
  ++bodiesVersion_;
}

void PhysicsWorld::Register(Collider2D& c) {
  if (c.world_) return;
  c.world_ = this;
  runtime_ = &c.gameObject().runtime();
  colliders_.push_back(&c);
  ++proxiesVersion_;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
  if (rb.world_ != this) return;
  EraseOne(bodies_, &rb);
  for (Collider2D* c : colliders_)
    if (c->rb_ == &rb) {
      DestroyFixtures(*c);
      c->rb_ = nullptr;
    }
  if (rb.body_) world_->DestroyBody(rb.body_);
  ++proxiesVersion_;
  rb.body_ = nullptr;
  rb.world_ = nullptr;
  ++bodiesVersion_;
}

void PhysicsWorld::Unregister(Collider2D& c) {
  if (c.world_ != this) return;
  EraseOne(colliders_, &c);
  ++proxiesVersion_;
  DestroyFixtures(c);
  ReleaseStaticBody(c);
  c.world_ = nullptr;
  c.rb_ = nullptr;
  contacts_->Forget(c);  // last: it runs game code
}

void PhysicsWorld::OnObjectDestroyed(GameObject& obj) {
  std::vector<Collider2D*> cs;
  for (Collider2D* c : colliders_)
    if (&c->gameObject() == &obj) cs.push_back(c);
  std::vector<Rigidbody2D*> rbs;
  for (Rigidbody2D* rb : bodies_)
    if (&rb->gameObject() == &obj) rbs.push_back(rb);
  // Bodies first: they hold no game code, and the Exits the colliders owe are
  // then sent with every Box2D trace of the object already gone.
  for (Rigidbody2D* rb : rbs) Unregister(*rb);
  for (Collider2D* c : cs) Unregister(*c);
  contacts_->ForgetObject(obj);
}

void PhysicsWorld::AdoptExisting() {
  if (adopted_) return;
  adopted_ = true;
  if (!Runtime::HasCurrent()) return;
  for (GameObject* o : Runtime::Current().Objects())
    for (auto& comp : o->components()) {
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && !rb->world_) Register(*rb);
      if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && !c->world_) Register(*c);
    }
}

// ---- keeping Box2D in step with the objects ------------------------------

void PhysicsWorld::SyncTransforms() {
  if (stepping_) return;
  AdoptExisting();
  // By index: nothing here runs game code, but the lists are long-lived references.
  for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D& c = *colliders_[i];
    // Half of a match's colliders sit switched off with nothing in Box2D.
    if (!c.body_ && !c.staticBody_ && !ColliderWanted(c)) continue;
    SyncCollider(c);
  }
  for (Rigidbody2D* rb : bodies_)
    if (rb->massDirty_) rb->ApplyMass();
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
  Vec2 pos = rb.syncedPosition_;
  float rot = rb.syncedRotation_;
  ReadPose(rb.gameObject().transform(), pos, rot);
  if (!rb.body_) {
    b2BodyDef def;
    def.type = rb.type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody;
    def.position = ToMeters(pos);
    def.angle = rot * kDeg2Rad;
    def.linearVelocity = ToMeters(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.fixedRotation = rb.fixedRotation_;
    def.bullet = rb.isBullet_;
    def.gravityScale = rb.gravityScale_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    ++bodiesVersion_;
    rb.massDirty_ = true;
    if (rb.pendingForce_ != Vec2{}) {
      rb.body_->ApplyForceToCenter(ToMeters(rb.pendingForce_), true);
      rb.pendingForce_ = {};
    }
  } else if (pos != rb.syncedPosition_ || rot != rb.syncedRotation_) {
    rb.body_->SetTransform(ToMeters(pos), rot * kDeg2Rad);
  }
  rb.syncedPosition_ = pos;
  rb.syncedRotation_ = rot;
  rb.bodyPosition_ = ToUnits(rb.body_->GetPosition());
  rb.bodyAngle_ = rb.body_->GetAngle();
  bool want = rb.simulated_ && Wanted(rb);
  if (rb.body_->IsEnabled() != want) {
    rb.body_->SetEnabled(want);
    ++proxiesVersion_;
  }
}

// Inline: asked of every collider every step, and nearly always already known.
inline Rigidbody2D* PhysicsWorld::BodyFor(Collider2D& c) {
  const uint64_t hierarchy = c.gameObject().runtime().hierarchyVersion();
  if (c.bodyLookupBodies_ == bodiesVersion_ && c.bodyLookupHierarchy_ == hierarchy) return c.bodyLookup_;
  return FindBodyFor(c, hierarchy);
}

Rigidbody2D* PhysicsWorld::FindBodyFor(Collider2D& c, uint64_t hierarchy) {
  Rigidbody2D* found = nullptr;
  for (const GameObject* o = &c.gameObject(); o && !found; o = o->transform().parent())
    if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>(); rb && rb->world_ == this && rb->body_) found = rb;
  c.bodyLookup_ = found;
  c.bodyLookupBodies_ = bodiesVersion_;
  c.bodyLookupHierarchy_ = hierarchy;
  return found;
}

// Inline: asked of every collider every step, and most sit on their body's
// own object or have none.
inline ShapeFrame PhysicsWorld::FrameFor(const Collider2D& c, const Rigidbody2D* rb) const {
  ShapeFrame f;
  f.scale = c.gameObject().transform().lossyScale().xy();
  if (!rb) return f;  // a static collider's own body sits at its transform
  if (&rb->gameObject() != &c.gameObject()) return FrameBelowBody(c, *rb, f.scale);
  // As the walk below finds it with no step to walk: the scale is the body's.
  f.origin = {0.f * f.scale.x, 0.f * f.scale.y};
  f.rotation = 0.f * kDeg2Rad;
  return f;
}

ShapeFrame PhysicsWorld::FrameBelowBody(const Collider2D& c, const Rigidbody2D& rb, Vec2 scale) const {
  ShapeFrame f;
  f.scale = scale;
  // Walk the local transforms up to the body's object, so the frame does not
  // wobble with float noise as the body moves through the world.
  const GameObject* bodyObj = &rb.gameObject();
  Vec2 p{};
  float rot = 0;
  for (const GameObject* o = &c.gameObject(); o && o != bodyObj; o = o->transform().parent()) {
    const Transform& t = o->transform();
    p = ShapeFrame{t.localPosition.xy(), t.localRotation * kDeg2Rad, t.localScale.xy()}.Map(p);
    rot += t.localRotation;
  }
  Vec2 bs = bodyObj->transform().lossyScale().xy();
  f.origin = {p.x * bs.x, p.y * bs.y};
  f.rotation = rot * kDeg2Rad;
  return f;
}

bool PhysicsWorld::ColliderWanted(Collider2D& c) const {
  if (!c.enabled || c.ownerDestroyed()) return false;
  const uint64_t version = runtime_->activationVersion();
  if (c.activeVersion_ != version) {
    c.activeInHierarchy_ = c.gameObject().activeInHierarchy();
    c.activeVersion_ = version;
  }
  return c.activeInHierarchy_;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  if (!ColliderWanted(c)) {
    // Most unwanted colliders have nothing in Box2D (a breaking rock's later stages).
    if (c.body_ || c.staticBody_) {
      DestroyFixtures(c);
      ReleaseStaticBody(c);
    }
    return;
  }
  Rigidbody2D* rb = BodyFor(c);
  b2Body* body = nullptr;
  if (rb) {
    ReleaseStaticBody(c);
    body = rb->body_;
  } else {
    Vec2 pos = c.syncedPosition_;
    float rot = c.syncedRotation_;
    ReadPose(c.gameObject().transform(), pos, rot);
    if (!c.staticBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToMeters(pos);
      def.angle = rot * kDeg2Rad;
      c.staticBody_ = world_->CreateBody(&def);
    } else if (pos != c.syncedPosition_ || rot != c.syncedRotation_) {
      c.staticBody_->SetTransform(ToMeters(pos), rot * kDeg2Rad);
    }
    c.syncedPosition_ = pos;
    c.syncedRotation_ = rot;
    body = c.staticBody_;
  }
  const ShapeFrame frame = FrameFor(c, rb);
  const bool sameBody = c.body_ == body && c.rb_ == rb && c.MaterialOn(rb) == c.builtMaterial_;
  Collider2D::ShapeInputs inputs;
  const bool keyed = c.GetShapeInputs(inputs);
  // Nearly every step nothing changed: compare in place, building no key.
  if (keyed && sameBody && c.builtKeyValid_ && KeyIs(c.builtKey_, frame, inputs)) return;
  scratch_.clear();
  c.BuildShapes(frame, scratch_);
  if (!sameBody || scratch_ != c.built_) RebuildFixtures(c, body, rb);
  c.builtKey_ = {};
  if (keyed) {
    c.builtKey_ = {frame.origin.x, frame.origin.y, frame.rotation, frame.scale.x, frame.scale.y};
    std::copy(inputs.begin(), inputs.end(), c.builtKey_.begin() + 5);
  }
  c.builtKeyValid_ = keyed && !HoldsNaN(c.builtKey_);
}

void PhysicsWorld::RebuildFixtures(Collider2D& c, b2Body* body, Rigidbody2D* rb) {
  DestroyFixtures(c);
  b2FixtureDef def;
  def.friction = NonNegative(c.friction);
  def.restitution = NonNegative(c.restitution);
  def.restitutionThreshold = bounceThreshold_ / kUnitsPerMeter;
  // Mass per square unit; a square metre holds kUnitsPerMeter^2 of them.
  def.density = NonNegative(c.density) * kUnitsPerMeter * kUnitsPerMeter;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ShapeDesc& d : scratch_)
    if (b2Fixture* f = CreateFixture(*body, d, def)) c.fixtures_.push_back(f);
  ++proxiesVersion_;
  c.body_ = body;
  c.rb_ = rb;
  c.built_ = scratch_;
  c.builtMaterial_ = c.MaterialOn(rb);
  if (rb) rb->massDirty_ = true;
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
  // Ends the fixtures' contacts through the listener, so their Exits follow.
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
  ++proxiesVersion_;
  if (c.rb_ && c.body_ == c.rb_->body_) c.rb_->massDirty_ = true;
  c.body_ = nullptr;
  c.built_.clear();
  c.builtKeyValid_ = false;
}

void PhysicsWorld::ReleaseStaticBody(Collider2D& c) {
  if (!c.staticBody_) return;
  if (c.body_ == c.staticBody_) DestroyFixtures(c);
  world_->DestroyBody(c.staticBody_);
  ++proxiesVersion_;
  c.staticBody_ = nullptr;
}

void PhysicsWorld::ApplyMoves(float seconds) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled() || (!rb->hasMoveTarget_ && !rb->hasRotateTarget_)) continue;
    if (rb->type_ == RigidbodyType2D::Static) {
      b->SetTransform(rb->hasMoveTarget_ ? ToMeters(rb->moveTarget_) : b->GetPosition(),
                      rb->hasRotateTarget_ ? rb->rotateTarget_ * kDeg2Rad : b->GetAngle());
      rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
      continue;
    }
    rb->velocityBeforeMove_ = ToUnits(b->GetLinearVelocity());
    rb->angularBeforeMove_ = b->GetAngularVelocity();
    if (rb->hasMoveTarget_) b->SetLinearVelocity(ToMeters((rb->moveTarget_ - ToUnits(b->GetPosition())) / seconds));
    if (rb->hasRotateTarget_) b->SetAngularVelocity((rb->rotateTarget_ * kDeg2Rad - b->GetAngle()) / seconds);
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled() || rb->type_ == RigidbodyType2D::Static) continue;
    if (rb->hasMoveTarget_ || rb->hasRotateTarget_) {
      if (rb->type_ == RigidbodyType2D::Kinematic)  // nothing stops it: land exactly
        b->SetTransform(rb->hasMoveTarget_ ? ToMeters(rb->moveTarget_) : b->GetPosition(),
                        rb->hasRotateTarget_ ? rb->rotateTarget_ * kDeg2Rad : b->GetAngle());
      b->SetLinearVelocity(ToMeters(rb->velocityBeforeMove_));
      b->SetAngularVelocity(rb->angularBeforeMove_);
      rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
    }
    Vec2 p = ToUnits(b->GetPosition());
    float angle = b->GetAngle();
    if (p == rb->bodyPosition_ && angle == rb->bodyAngle_) continue;
    Transform& t = rb->gameObject().transform();
    if (p != rb->bodyPosition_) t.SetPosition({p.x, p.y, t.position().z});
    if (angle != rb->bodyAngle_) t.SetRotation(angle * kRad2Deg);
    rb->bodyPosition_ = p;
    rb->bodyAngle_ = angle;
    rb->syncedPosition_ = t.position().xy();
    rb->syncedRotation_ = t.rotation();
  }
}

void PhysicsWorld::FindTriggerOverlaps() { triggers_->Find(colliders_, proxiesVersion_, *world_, *contacts_); }

// ---- settings --------------------------------------------------------------

Vec2 PhysicsWorld::gravity() const { return ToUnits(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 g) {
  if (Finite(g)) world_->SetGravity(ToMeters(g));
}

void PhysicsWorld::SetBounceThreshold(float unitsPerSecond) {
  bounceThreshold_ = NonNegative(unitsPerSecond);
  float metres = bounceThreshold_ / kUnitsPerMeter;
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->SetRestitutionThreshold(metres);
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) k->ResetRestitutionThreshold();
}

void PhysicsWorld::SetAllowSleeping(bool allow) { world_->SetAllowSleeping(allow); }

bool PhysicsWorld::Renew() {
  if (stepping_ || !bodies_.empty() || !colliders_.empty() || world_->GetBodyCount() > 0) return false;
  b2Vec2 gravity = world_->GetGravity();
  bool sleeping = world_->GetAllowSleeping();
  world_->SetContactListener(nullptr);
  world_ = std::make_unique<b2World>(gravity);
  contacts_ = std::make_unique<ContactBook>(*this);
  ++proxiesVersion_;
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  world_->SetAllowSleeping(sleeping);
  return true;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (collide) {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  } else {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  }
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const { return LayersMeet(a, b); }

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  contacts_->SetIgnored(a, b, ignore);
  for (b2Fixture* f : a.fixtures_) f->Refilter();
  for (b2Fixture* f : b.fixtures_) f->Refilter();
}

bool PhysicsWorld::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
  return contacts_->IsIgnored(a, b);
}

// ---- queries ---------------------------------------------------------------

bool PhysicsWorld::QueryAccepts(const Collider2D& c, uint32_t layerMask) const {
  if (c.isTrigger && !queriesHitTriggers) return false;
  return (layerMask >> c.EffectiveLayer()) & 1u;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
  SyncTransforms();
  if (!Finite(center) || !Finite(radius)) return {};
  b2CircleShape probe;
  probe.m_p = ToMeters(center);
  probe.m_radius = std::max(0.f, radius) / kUnitsPerMeter;
  OverlapQuery q(probe, [&](const Collider2D& c) { return QueryAccepts(c, layerMask); });
  b2AABB box;
  probe.ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
  world_->QueryAABB(&q, box);
  std::vector<Collider2D*>& found = q.found;
  std::sort(found.begin(), found.end(), [](Collider2D* a, Collider2D* b) { return a->serial() < b->serial(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  return OverlapCircleAll(point, 0, layerMask);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) { return OverlapCircle(point, 0, layerMask); }

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  SyncTransforms();
  Vec2 dir = direction.Normalized();
  if (dir == Vec2{} || !Finite(origin) || !Finite(dir) || !(distance > 0)) return {};
  // Box2D needs an end point; a million units is far past any arena.
  float length = std::min(distance, 1e6f);
  b2Vec2 p1 = ToMeters(origin), p2 = ToMeters(origin + dir * length);
  NearestRay ray([&](const Collider2D& c) { return QueryAccepts(c, layerMask); }, length / kUnitsPerMeter);
  ray.dir = {dir.x, dir.y};
  world_->RayCast(&ray, p1, p2);
  RaycastHit2D hit = ray.hit;
  if (!hit) return {};
  hit.distance = hit.fraction * length;
  hit.point = origin + dir * hit.distance;
  hit.fraction = hit.distance / length;
  return hit;
}

}  // namespace engine
