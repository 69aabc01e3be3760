#pragma once
// One side of a match: its id and index, the goal hit points, its goal(s),
// the controllers and fighters, and the HUD rage bars of its two fighters.
// A plain record owned by the match director; other objects keep a Team*
// for the length of the round.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"

namespace tumbleberry {

class Controller;
class Character;
class Goal;
class RageBar;

class Team {
 public:
  static constexpr int NEUTRAL = 0;
  static constexpr int PURPLE = 1;
  static constexpr int YELLOW = -1;
  static constexpr int RANDOM = 99;

  // `_id` is 1 (purple, left) or -1 (yellow, right); any other id has idx -1.
  explicit Team(int _id = NEUTRAL);

  // Also the direction factor of the side: +1 means toward the right.
  int id = NEUTRAL;
  // Index into every per-team array: 0 purple, 1 yellow, -1 otherwise.
  int idx = -1;
  // The team's goal hit points, 0 to MAXHP.
  static constexpr int MAXHP = 99;
  int hp = 0;
  // The goal; in the corner arena the upper one, with `goal2` the lower one.
  engine::Ref<Goal> goal;
  engine::Ref<Goal> goal2;
  std::vector<engine::Ref<Controller>> players;
  // The fighters, in the order of `players`.
  std::vector<engine::Ref<Character>> chars;
  // HUD rage bars of the first and second fighter.
  std::array<engine::Ref<RageBar>, 2> rageBars;

  // Index of a side id: 0 for 1, 1 for -1, -1 for anything else.
  static constexpr int IndexOf(int id) { return id == PURPLE ? 0 : (id == YELLOW ? 1 : -1); }
};

}  // namespace tumbleberry
