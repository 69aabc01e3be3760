#pragma once
// SENNO's winds: the steady wind that blows over the whole arena toward the
// enemy while the ultra lasts, and the gusts that cross it now and then.
#include <array>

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

class Wind : public engine::Component, public engine::CollisionHandler {
 public:
  static constexpr int GLOBAL = 0;
  static constexpr int MINI = 1;
  // Seconds between the starts of the steady wind's sound while it blows;
  // each play runs a little longer and fades into the next.
  static constexpr float SFXLENGTH = 2.4f;

  engine::Ref<Character> chara;
  int type = GLOBAL;
  float power = 0;
  engine::Ref<Vfx> vfx;
  engine::Ref<Vfx> vfx1, vfx2;
  engine::Rigidbody2D* rb = nullptr;
  engine::BoxCollider2D* coll = nullptr;

  // The steady wind's template (a trigger over the whole arena) and the gust's.
  static engine::Template MakeGlobalTemplate();
  static engine::Template MakeMiniTemplate();

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  // Starts blowing for fighter `c` (alive for the round); `_type` GLOBAL or MINI.
  void Init(Character* c, int _type);
  void Remove();

 private:
  int TeamId() const;
  void Blow(engine::Collider2D& other);
  void PushEnemyFighters();
};

}  // namespace tumbleberry
