#pragma once
// A minion standing guard in front of its team's goal: two hits kill it, each
// death feeds rage to fighters on both sides, and some arenas bring it back.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine {
class Animator;
class Collider2D;
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace tumbleberry {

class Character;
class Team;

class Minion : public engine::Component {
 public:
  // Seconds; kept for the data's sake, the arenas use their own delays.
  static constexpr float REVIVEDELAY = 15;

  // Looks by entry 2 x fighter id + team index.
  std::vector<std::string> animControllers;
  // Looks of a fighter without a team, by fighter id.
  std::vector<std::string> idControllers;
  // The collider in use, tagged "Minion" (a capsule in the classic arena, else a circle).
  engine::Ref<engine::Collider2D> coll;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::LineRenderer> debugLine;
  int hp = 0;
  int maxHp = 2;
  Team* team = nullptr;
  // The defender it is tied to.
  engine::Ref<Character> chara;
  // Its x at rest; bounces return here.
  float initPosX = 0;
  // Ring arena: its angle on the ring, degrees.
  float ringAngle = 0;
  engine::Vec2 ringPos;

  void Awake() override;

  void SetHP(int _hp);
  // Red blinking until the colour is reset.
  void Blink();
  void Hide();
  // Respawn after `_delay` seconds of game time.
  void DelayedRespawn(float _delay);
  void Respawn();
  // Hittable again.
  void Activate();
  // Pushed toward its own goal by a ball contact, then back.
  void Bounce(bool isDamaged);
  void SetTeam(Team* _team);
  void SetChara(Character* _chara);
  // The looks of fighter `id` without a team.
  void SetId(int id);

  // Minions stand on their capsule only in the classic arena chosen as such.
  static bool UsesCapsule();

  engine::Vec2 Position() const;
  bool isBlinking() const { return blink_.IsActive(); }

 private:
  void StopColor();

  engine::Tween blink_;
  engine::Tween bounce_;
};

}  // namespace tumbleberry
