#pragma once
// A runtime with a physics world and quick builders for the shapes of an arena.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Writes one line per report, "<step> <kind> <other object>", and keeps the
// collisions it saw (pointers cleared: they only live during the call).
struct Recorder : Component, CollisionHandler {
  std::vector<std::string>* log = nullptr;  // shared by several recorders, or own
  std::vector<std::string> own;
  std::vector<Collision2D> enters;
  std::vector<Vec2> bodyVelocityAtEnter;  // read from its own Rigidbody2D in the handler
  static inline int step = 0;

  void Awake() override { log = &own; }
  void Add(const char* kind, const GameObject& other) {
    log->push_back(std::to_string(step) + " " + gameObject().name + " " + kind + " " + other.name);
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    Add("enter", *c.gameObject);
    enters.push_back(c);
    Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>();
    bodyVelocityAtEnter.push_back(rb ? rb->velocity() : Vec2{});
  }
  void OnCollisionStay2D(const Collision2D& c) override { Add("stay", *c.gameObject); }
  void OnCollisionExit2D(const Collision2D& c) override { Add("exit", *c.gameObject); }
  void OnTriggerEnter2D(Collider2D& o) override { Add("tenter", o.gameObject()); }
  void OnTriggerStay2D(Collider2D& o) override { Add("tstay", o.gameObject()); }
  void OnTriggerExit2D(Collider2D& o) override { Add("texit", o.gameObject()); }
};

struct PhysicsScene {
  Runtime rt;
  PhysicsWorld& world = rt.AddSystem(std::make_unique<PhysicsWorld>());

  PhysicsScene() { Recorder::step = 0; }

  // A bouncy ball as the game makes it: restitution 1, no friction or damping.
  GameObject* Ball(Vec2 pos, Vec2 velocity, float radius = 0.5f, const std::string& name = "Ball") {
    GameObject* o = rt.CreateObject(name);
    o->tag = "Ball";
    o->transform().localPosition = pos;
    auto& rb = o->AddComponent<Rigidbody2D>();
    rb.SetVelocity(velocity);
    rb.SetFixedRotation(true);
    rb.SetAngularDamping(0);
    auto& c = o->AddComponent<CircleCollider2D>();
    c.radius = radius;
    c.restitution = 1;
    c.friction = 0;
    return o;
  }
  // A static wall: a box with no body.
  GameObject* Wall(Vec2 center, Vec2 size, const std::string& name = "Wall", bool trigger = false) {
    GameObject* o = rt.CreateObject(name);
    o->tag = "Block";
    o->transform().localPosition = center;
    auto& c = o->AddComponent<BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
  }
  template <class T = Recorder>
  T& Record(GameObject* o, std::vector<std::string>* shared = nullptr) {
    T& r = o->AddComponent<T>();
    if (shared) r.log = shared;
    return r;
  }
  // Runs n frames of exactly one fixed step each.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++Recorder::step;
      rt.Frame(Time::fixedDeltaTime);
    }
  }
};

inline Vec2 Pos(GameObject* o) { return o->transform().position().xy(); }
inline Vec2 Vel(GameObject* o) { return o->GetComponent<Rigidbody2D>()->velocity(); }

}  // namespace physics_test
