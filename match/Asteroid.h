#pragma once
// A drifting rock of the last planet: the ball bounces off it and breaks it
// down in seven stages.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CollisionHandler.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

namespace tumbleberry {

class Vfx;

class Asteroid : public engine::Component, public engine::CollisionHandler {
 public:
  static constexpr int MAXHP = 14;
  // Impact speeds (units per second) below which nothing happens.
  static constexpr float MINWALLSPEED = 5;
  static constexpr float MINBALLSPEED = 20;

  // From whole to nearly broken.
  std::array<std::string, 7> sprites;
  std::vector<std::string> sfxAsteroidHit;
  // One per picture; only the current one is enabled.
  std::array<engine::Ref<engine::Collider2D>, 7> colliders;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::SpriteRenderer> sr;
  int hp = 0;
  // Units per second: the drift is kept below this.
  float maxSpeed = 20;
  engine::Ref<Vfx> newVfx;

  // The template adds this component last; Awake sets the hit points and gives the push.
  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // At 0 or below the asteroid breaks up and is destroyed.
  void SetHP(int _hp);
  // Index of the current picture and collider.
  int stage() const { return stage_; }

 private:
  void Push();
  void ShowHitVfx(engine::Vec2 point);
  void PlayHitSfx();

  int stage_ = 0;
};

}  // namespace tumbleberry
