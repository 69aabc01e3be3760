#pragma once
// LIRRA's book wall: a wall of books that crosses the arena and turns back
// every ball it meets, except its own team's balls travelling its way.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionHandler.h"

namespace engine {
class BoxCollider2D;
class ParticleEmitter;
class Rigidbody2D;
}  // namespace engine

namespace tumbleberry {

class Character;

class BookWall : public engine::Component, public engine::CollisionHandler {
 public:
  static constexpr int TOP = 1;
  static constexpr int MID = 0;
  static constexpr int BOT = -1;

  // Where a new wall starts when summoned by the purple side (mirrored for yellow).
  static constexpr float START_X = -18.f;
  // Distance from the centre beyond which the wall is gone.
  static constexpr float LIMIT_X = 28.f;

  engine::Ref<Character> chara;
  engine::Rigidbody2D* rb = nullptr;
  engine::BoxCollider2D* coll = nullptr;
  int hp = 0;
  engine::Vec3 pos;
  int trailCounter = 0;
  engine::ParticleEmitter* ps = nullptr;

  static engine::Template MakeTemplate();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Sends it off for fighter `c` (alive for the round).
  void Init(Character* c);
  void StopShaking();
  void Remove();

 private:
  int TeamId() const;
  void ShowDamage();
};

}  // namespace tumbleberry
