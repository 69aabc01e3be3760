#pragma once
// The templates of the ball and the arena furniture, as the match scene and
// the split-ball ultra make them. Each build function fills a fresh object
// with its components, colliders and tag; the Template forms wrap them.
//
// Collider sizes (world units): ball circle radius BALLRADIUS, its oval a
// horizontal capsule; minion circle radius MINIONRADIUS (capsule in the
// classic arena); goals per mode in GoalTemplate.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace tumbleberry {

struct ArenaSizes {
  // The circle is the oval's front cap, so dropping to a circle never reaches further.
  static constexpr float BALLRADIUS = 0.55f;
  // The oval's capsule: full length along the velocity and height, and its
  // centre behind the ball's origin (the picture's tail trails behind).
  static constexpr engine::Vec2 BALLOVALSIZE{1.5f, 1.1f};
  static constexpr engine::Vec2 BALLOVALOFFSET{-0.2f, 0};
  static constexpr float BALLMASS = 1;
  static constexpr float MINIONRADIUS = 0.9f;
  static constexpr engine::Vec2 MINIONCAPSULE{1.5f, 2.2f};
  static constexpr float BUMPERRADIUS = 1.5f;
  // Ten balls: the ball turns back off a rock and moves it only a little.
  static constexpr float ASTEROIDMASS = 10;
};

// The ball, hidden until shown; its `game` is set by the scene.
void BuildBall(engine::GameObject& obj);
engine::Template BallTemplate();

// The goal of arena mode 0-4 (CLASSIC, CIRCLE, BUMPER, CORNER, RING); other
// modes get the classic goal. The match sets its team, type and hit points.
void BuildGoal(engine::GameObject& obj, int mode);
engine::Template GoalTemplate(int mode);

// A minion; the match places it and gives it its team and fighter.
void BuildMinion(engine::GameObject& obj);
engine::Template MinionTemplate();

void BuildAsteroid(engine::GameObject& obj);
engine::Template AsteroidTemplate();

void BuildBumper(engine::GameObject& obj);
engine::Template BumperTemplate();

void BuildGem(engine::GameObject& obj);
engine::Template GemTemplate();

}  // namespace tumbleberry
