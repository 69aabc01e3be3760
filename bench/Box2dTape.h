#pragma once
// What a match hands Box2D, step by step, and a bare Box2D world that is
// handed the same: "Box2D alone for the same bodies" in the same situations.
//
// The recorder sees the match's world just before each of its steps (every
// body with its fixtures, pose, speeds and mass, as the game's writes left
// them). The replay makes a bare world look the same before each of its own
// steps: it creates and destroys bodies and fixtures as the match did and
// writes a pose or speed only where its own last step did not already arrive
// at the match's (the game moved or steered the body, or the copy drifted).
// Only the step itself is timed; the writes are counted, so a reader can see
// how closely the copy follows the match.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace bench {

struct FixtureRecord {
  b2Shape::Type type = b2Shape::e_circle;
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;
  float density = 0, friction = 0, restitution = 0, restitutionThreshold = 0;
  bool sensor = false;
  b2Filter filter;

  const b2Shape& shape() const {
    if (type == b2Shape::e_polygon) return polygon;
    if (type == b2Shape::e_edge) return edge;
    return circle;
  }
};

inline bool SameShape(const FixtureRecord& a, const FixtureRecord& b) {
  if (a.type != b.type) return false;
  auto v = [](b2Vec2 p, b2Vec2 q) { return p.x == q.x && p.y == q.y; };
  switch (a.type) {
    case b2Shape::e_circle:
      return a.circle.m_radius == b.circle.m_radius && v(a.circle.m_p, b.circle.m_p);
    case b2Shape::e_polygon:
      if (a.polygon.m_count != b.polygon.m_count || a.polygon.m_radius != b.polygon.m_radius) return false;
      for (int i = 0; i < a.polygon.m_count; ++i)
        if (!v(a.polygon.m_vertices[i], b.polygon.m_vertices[i])) return false;
      return true;
    case b2Shape::e_edge:
      return v(a.edge.m_vertex1, b.edge.m_vertex1) && v(a.edge.m_vertex2, b.edge.m_vertex2) &&
             a.edge.m_oneSided == b.edge.m_oneSided;
    default:
      return false;  // the game makes no chains
  }
}

inline bool operator==(const FixtureRecord& a, const FixtureRecord& b) {
  return SameShape(a, b) && a.density == b.density && a.friction == b.friction && a.restitution == b.restitution &&
         a.restitutionThreshold == b.restitutionThreshold && a.sensor == b.sensor &&
         a.filter.categoryBits == b.filter.categoryBits && a.filter.maskBits == b.filter.maskBits &&
         a.filter.groupIndex == b.filter.groupIndex;
}

struct BodyRecord {
  const b2Body* id;  // the match's body; Box2D may hand its memory to a later one
  b2BodyType type;
  b2Vec2 position, velocity;
  float angle, angularVelocity;
  float linearDamping, angularDamping, gravityScale;
  bool enabled, bullet, fixedRotation;
  b2MassData mass;
  int fixtures;  // index into Box2dTape::fixtureLists
};

struct StepRecord {
  float seconds = 0;
  std::vector<BodyRecord> bodies;  // in the match world's order
  int touching = 0;                // contacts touching after the match's step
};

inline bool Equal(b2Vec2 a, b2Vec2 b) { return a.x == b.x && a.y == b.y; }

inline int TouchingContacts(const b2World& w) {
  int n = 0;
  for (const b2Contact* c = w.GetContactList(); c; c = c->GetNext()) n += c->IsTouching() ? 1 : 0;
  return n;
}

// Records a match's world before each of its steps. Fixture lists are kept once
// for as long as a body keeps the same ones.
class Box2dTape : public engine::PhysicsWorld::StepWatcher {
 public:
  std::vector<StepRecord> steps;
  std::vector<std::vector<FixtureRecord>> fixtureLists;

  void BeforeBox2dStep(const b2World& world, float seconds) override {
    StepRecord& step = steps.emplace_back();
    step.seconds = seconds;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      BodyRecord r{};
      r.id = b;
      r.type = b->GetType();
      r.position = b->GetPosition();
      r.angle = b->GetAngle();
      r.velocity = b->GetLinearVelocity();
      r.angularVelocity = b->GetAngularVelocity();
      r.linearDamping = b->GetLinearDamping();
      r.angularDamping = b->GetAngularDamping();
      r.gravityScale = b->GetGravityScale();
      r.enabled = b->IsEnabled();
      r.bullet = b->IsBullet();
      r.fixedRotation = b->IsFixedRotation();
      b->GetMassData(&r.mass);
      r.fixtures = FixturesOf(b);
      step.bodies.push_back(r);
    }
  }
  void AfterBox2dStep(const b2World& world) override { steps.back().touching = TouchingContacts(world); }

 private:
  int FixturesOf(const b2Body* b) {
    std::vector<FixtureRecord> list;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      FixtureRecord r;
      r.type = f->GetType();
      if (r.type == b2Shape::e_circle) r.circle = *static_cast<const b2CircleShape*>(f->GetShape());
      if (r.type == b2Shape::e_polygon) r.polygon = *static_cast<const b2PolygonShape*>(f->GetShape());
      if (r.type == b2Shape::e_edge) r.edge = *static_cast<const b2EdgeShape*>(f->GetShape());
      r.density = f->GetDensity();
      r.friction = f->GetFriction();
      r.restitution = f->GetRestitution();
      r.restitutionThreshold = f->GetRestitutionThreshold();
      r.sensor = f->IsSensor();
      r.filter = f->GetFilterData();
      list.push_back(r);
    }
    auto last = lastList_.find(b);
    if (last != lastList_.end() && fixtureLists[static_cast<size_t>(last->second)] == list) return last->second;
    fixtureLists.push_back(std::move(list));
    int index = static_cast<int>(fixtureLists.size()) - 1;
    lastList_[b] = index;
    return index;
  }
  std::unordered_map<const b2Body*, int> lastList_;
};

// The match's own filter pairs every two solid fixtures (its triggers are
// found after the step, not by Box2D), and the game sets no layers apart.
class SolidPairsOnly : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return !a->IsSensor() && !b->IsSensor(); }
};

// A bare world handed what the tape recorded, one step at a time.
class Box2dReplay {
 public:
  explicit Box2dReplay(const Box2dTape& tape) : tape_(tape) { Reset(); }

  bool AtEnd() const { return next_ >= tape_.steps.size(); }
  // Starts again from the tape's first step, in a fresh world.
  void Reset() {
    bodies_.clear();
    world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    world_->SetAllowSleeping(false);
    world_->SetContactFilter(&filter_);
    next_ = 0;
  }
  // Makes the world look as the match's did before its next step (not timed).
  void Prepare() {
    const StepRecord& step = tape_.steps[next_];
    for (auto& [id, body] : bodies_) body.seen = false;
    // Box2D lists the newest body first: make new ones oldest first, so the
    // list (which orders islands and contacts) comes out as the match's.
    for (auto r = step.bodies.rbegin(); r != step.bodies.rend(); ++r) Apply(*r);
    for (auto it = bodies_.begin(); it != bodies_.end();) {
      if (it->second.seen) {
        ++it;
        continue;
      }
      world_->DestroyBody(it->second.body);
      it = bodies_.erase(it);
    }
  }
  // The step itself: the part that is timed.
  void Step(int velocityIterations, int positionIterations) {
    world_->Step(tape_.steps[next_].seconds, velocityIterations, positionIterations);
    ++next_;
  }
  // How far the copy's own step was from the match's, over the steps so far.
  long poseWrites = 0, speedWrites = 0, bodyWrites = 0;
  long touchingHere = 0, touchingInMatch = 0;
  void CountContacts() {
    touchingHere += TouchingContacts(*world_);
    touchingInMatch += tape_.steps[next_ - 1].touching;
  }

 private:
  struct Mirror {
    b2Body* body = nullptr;
    int fixtures = -1;
    bool seen = false;
  };

  void Apply(const BodyRecord& r) {
    Mirror& m = bodies_[r.id];
    m.seen = true;
    if (m.body && m.body->GetType() != r.type) m.body->SetType(r.type);
    if (!m.body) {
      b2BodyDef def;
      def.type = r.type;
      def.position = r.position;
      def.angle = r.angle;
      m.body = world_->CreateBody(&def);
      ++bodyWrites;
    }
    b2Body* b = m.body;
    if (m.fixtures != r.fixtures) {
      while (b2Fixture* f = b->GetFixtureList()) b->DestroyFixture(f);
      const auto& list = tape_.fixtureLists[static_cast<size_t>(r.fixtures)];
      for (auto f = list.rbegin(); f != list.rend(); ++f) {  // newest first, as recorded
        b2FixtureDef def;
        def.shape = &f->shape();
        def.density = f->density;
        def.friction = f->friction;
        def.restitution = f->restitution;
        def.restitutionThreshold = f->restitutionThreshold;
        def.isSensor = f->sensor;
        def.filter = f->filter;
        b->CreateFixture(&def);
      }
      m.fixtures = r.fixtures;
      ++bodyWrites;
    }
    if (b->IsBullet() != r.bullet) b->SetBullet(r.bullet);
    if (b->IsFixedRotation() != r.fixedRotation) b->SetFixedRotation(r.fixedRotation);
    b->SetLinearDamping(r.linearDamping);
    b->SetAngularDamping(r.angularDamping);
    b->SetGravityScale(r.gravityScale);
    b2MassData mass;
    b->GetMassData(&mass);
    if (mass.mass != r.mass.mass || mass.I != r.mass.I || !Equal(mass.center, r.mass.center)) b->SetMassData(&r.mass);
    if (!Equal(b->GetPosition(), r.position) || b->GetAngle() != r.angle) {
      b->SetTransform(r.position, r.angle);
      ++poseWrites;
    }
    if (!Equal(b->GetLinearVelocity(), r.velocity) || b->GetAngularVelocity() != r.angularVelocity) {
      b->SetLinearVelocity(r.velocity);
      b->SetAngularVelocity(r.angularVelocity);
      ++speedWrites;
    }
    if (b->IsEnabled() != r.enabled) b->SetEnabled(r.enabled);
  }

  const Box2dTape& tape_;
  SolidPairsOnly filter_;
  std::unique_ptr<b2World> world_;
  std::unordered_map<const b2Body*, Mirror> bodies_;
  size_t next_ = 0;
};

}  // namespace bench
