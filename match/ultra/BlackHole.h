#pragma once
// FELISE's black hole: a hole at her position that pulls every ball inside it
// toward its centre and slows it, for a fixed lifetime.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionHandler.h"

namespace engine {
class CircleCollider2D;
}  // namespace engine

namespace tumbleberry {

class Character;
class Vfx;

class BlackHole : public engine::Component, public engine::CollisionHandler {
 public:
  engine::Ref<Character> chara;
  float radius = 0;
  float duration = 0;
  float power = 0.2f;
  engine::Ref<Vfx> vfx;
  engine::CircleCollider2D* coll = nullptr;

  static engine::Template MakeTemplate();

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  // Opens at fighter `c`'s position with its radius and lifetime from c's ultra parameters.
  void Init(Character* c);
  void Remove();

  // One physics step of pull on a body at `pos` moving at `velo` (world units);
  // both are changed in place. Nothing happens outside the radius.
  void Pull(engine::Vec2& pos, engine::Vec2& velo) const;
};

}  // namespace tumbleberry
