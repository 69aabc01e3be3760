#pragma once
// MIPSY's air smash: a flying hitter that a missed swing sends across the
// arena; it smashes the first ball it meets ahead of it and vanishes at the far edge.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionHandler.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace tumbleberry {

class Character;
class Vfx;

class Airsmash : public engine::Component, public engine::CollisionHandler {
 public:
  engine::Ref<Character> chara;
  engine::Ref<Vfx> vfx;
  bool isActive = true;
  engine::Rigidbody2D* rb = nullptr;
  engine::BoxCollider2D* coll = nullptr;
  int trailCounter = 0;

  // The template the fighters summon from: a kinematic body with a trigger box.
  static engine::Template MakeTemplate();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Launches it from fighter `c` (alive for the round) toward the enemy side.
  void Init(Character* c);
  // Ends the flight with the hit effect; the object goes 1 s later.
  void Hit();
  void Remove();

 private:
  int TeamId() const;
};

}  // namespace tumbleberry
