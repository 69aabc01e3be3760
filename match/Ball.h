#pragma once
// The ball the fighters smash: a bouncy physics body that belongs to the team
// that hit it last, damages the other team's goal and minions, and carries the
// power, invisible and shadow states that ultras give it.
//
// The ball template (BuildBall in match/ArenaTemplates.h) adds the body,
// colliders, picture, glow and trail first and this component last, so that
// Awake finds them all.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/physics/CollisionHandler.h"

namespace engine {
class Collider2D;
class LineRenderer;
class ParticleEmitter;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

namespace tumbleberry {

class BallGlow;
class Character;
class Gameplay;
class Goal;
class Minion;
class Vfx;

class Ball : public engine::Component, public engine::CollisionHandler {
 public:
  static constexpr int CIRCLE = 0;
  static constexpr int OVAL = 1;
  // Units per second; collisions cut faster balls down to this.
  static constexpr float MAXSPEED = 150;
  // Speed (units per second) from which a ball looks stretched.
  static constexpr float OVALSPEED = 10;

  // Damage per hit: 1, or 2 as a power ball.
  int attack = 1;
  int shape = CIRCLE;
  // Owner: 0 nobody, 1 purple, -1 yellow.
  int teamId = 0;
  bool isPowerBall = false;
  bool isShadowBall = false;
  bool isInvisiBall = false;
  // Hits a shadow ball survives.
  int shadowHp = 0;
  engine::Ref<Character> lastHitter;
  // The trail of particles that follows the ball.
  engine::Ref<engine::ParticleEmitter> particle;
  engine::Ref<BallGlow> glow;
  engine::Ref<Vfx> newBallTrail, newVfx;
  float emitRateNormal = 0, emitRateUltra = 0;
  // Percent of its speed the ball loses when it bounces off a wall, goal, bumper or asteroid.
  float bounceSpeedReduction = 0;
  // The match; set by the scene (a split ball copies its parent's).
  engine::Ref<Gameplay> game;
  // Picture names by index: neutral circle/oval, purple circle/oval, yellow
  // circle/oval, purple/yellow power ball, purple shadow circle/oval, yellow shadow circle/oval.
  std::array<std::string, 12> sprites{"ball_0", "ball_1", "ball_2", "ball_3", "ball_4",  "ball_5",
                                      "ball_6", "ball_7", "ball_8", "ball_9", "ball_10", "ball_11"};
  // Collision sounds, by resource path ([0] of sfxMinionHit is the harmless bounce).
  std::vector<std::string> sfxMinionHit{"sounds/sfx/minion bounce", "sounds/sfx/minion hit 1",
                                        "sounds/sfx/minion hit 2", "sounds/sfx/minion hit 3"};
  std::vector<std::string> sfxMinionHitDie{"sounds/sfx/minion die 1", "sounds/sfx/minion die 2"};
  std::vector<std::string> sfxWallHit{"sounds/sfx/wall hit 1", "sounds/sfx/wall hit 2", "sounds/sfx/wall hit 3"};
  std::vector<std::string> sfxGoalHit{"sounds/sfx/goal hit 1", "sounds/sfx/goal hit 2", "sounds/sfx/goal hit 3"};
  // [0] the circle, [1] the capsule; only the one of the current shape is enabled.
  std::array<engine::Ref<engine::Collider2D>, 2> colliders;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::ParticleEmitter> ps;
  engine::Ref<engine::LineRenderer> debugLineCircle, debugLineOval;

  // Team colours of the trail.
  static constexpr engine::Color PURPLECOLOR = engine::Color::Rgb255(207, 41, 248);
  static constexpr engine::Color YELLOWCOLOR = engine::Color::Rgb255(255, 235, 4);

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

  // State changes, from fighters, ultras and the match; any time during the round.
  void SetTeamId(int _teamId);
  void SetPowerBall(bool _isPowerBall);
  // Fades the picture out (or back in) over `fadeTime` seconds of game time; the trail stays visible.
  void SetInvisiBall(bool _isInvisiBall, float fadeTime);
  void SetShadowBall();
  // One hit less for a shadow ball; the last one hides it, and removes it
  // unless it is the match's own ball.
  void ReduceShadowHp();
  // Shape from the speed (a power ball keeps its own), and the picture turned along the velocity.
  void UpdateDisplay();
  void SetShape(int _shape);

  // Puts the ball at x = 0, keeping its y.
  void Show();
  // Stops the ball and parks it off screen at x = 99, keeping its y.
  void Hide();
  // Puts a split ball where its parent was (end of the split).
  void ReleaseShadowBall(engine::Vec2 _pos);
  // Shakes the camera by the ball's velocity; only while the round is active.
  void ShakeScreen();
  // For animation events: time scale 1 (and the physics step, which is fixed here).
  void ResetTimeScale();
  void ResetTimeScaleAndZoom();

  // Speed in units per second.
  float Speed() const;
  engine::Vec2 Velocity() const;
  void SetVelocity(engine::Vec2 v);
  engine::Vec2 Position() const;
  // Parked off screen by Hide, or made there and not yet released.
  bool isHidden() const { return hidden_; }
  // Index into `sprites` of the current picture.
  int spriteIndex() const { return spriteIndex_; }
  // Owner offset into `sprites`: 0 neutral, 2 purple, 4 yellow.
  int OwnerOffset() const;

 private:
  void ShowSprite(int index);
  void ApplyParticleColor();
  void HitGoal(Goal& goal, engine::Vec2 point);
  void HitMinion(Minion& minion, engine::Vec2 point);
  void HitWall(engine::Vec2 point);
  void HitBumper(engine::GameObject& bumper);
  void ShowVfx(int id, engine::Vec2 point);
  void KeepInArena();
  bool RoundActive() const;

  // Plays a random clip of `clips` and returns its index (0 when there are none).
  int PlayRandomSfx(const std::vector<std::string>& clips) const;
  void PlaySfx(const std::string& clip) const;

  // Swapping the circle for the capsule (or back) while touching something
  // starts a new contact with it; that is not a new hit.
  bool IsRetouch(const engine::GameObject* other, float now) const;
  // The velocity cut down to MAXSPEED, direction kept.
  static engine::Vec2 Capped(engine::Vec2 v);

  int spriteIndex_ = 0;
  bool hidden_ = false;
  engine::ObjectRef lastTouched_;
  float lastTouchedTime_ = -1;
  engine::Tween fade_;
};

}  // namespace tumbleberry
