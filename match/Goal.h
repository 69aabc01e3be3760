#pragma once
// A team's goal: holds a share of the team's hit points, cracks where the ball
// strikes it, blinks red on its last point and shatters when the round is lost.
// In the ring arena it shrinks with every hit and follows its fighters.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace tumbleberry {

class Team;

class Goal : public engine::Component {
 public:
  // The animated picture, on a child object.
  engine::Ref<engine::Animator> anim;
  // Tagged "Goal"; a circle in the ring arena.
  engine::Ref<engine::Collider2D> coll;
  // Ring arena: the animation sets for 5, 4, 3, 2 and 1 hit points.
  std::array<std::string, 5> ringAnim;
  engine::Template crackPre;
  engine::Template shatteredGlassPre;
  std::vector<engine::ObjectRef> cracks;
  std::string sfxShatter;
  // Owner; the match keeps it alive for the round.
  Team* team = nullptr;
  // The arena mode the goal was made for.
  int type = 0;
  int hp = 0;
  // Ring arena: the goal and its minions hold still.
  bool ringStopped = false;
  // Ring arena: collider radius by damage taken.
  std::array<float, 5> ringCollRadius{2.0f, 1.6f, 1.4f, 1.1f, 1.1f};

  void SetTeam(Team* _team);
  // A ball hit at world `point` worth `damage`; returns the hit points really taken.
  int GetHit(engine::Vec2 point, int damage);
  // Ring arena: holds the goal still for `dur` seconds of game time.
  void StopRing(float dur);
  void ContinueRing();
  void BlinkRed(bool yes);
  // Out of the round: no collider, cracks hidden, picture faded.
  void Die();
  // Shards flying off (the round is lost).
  void Shatter();

  engine::Vec2 Position() const;
  // The object of the picture (the animator's object).
  engine::GameObject* picture() const;

 private:
  void FaceMiddle();
  engine::Vec2 CrackPosition(engine::Vec2 point) const;
  void ShrinkRing();

  engine::Tween blink_;
};

}  // namespace tumbleberry
