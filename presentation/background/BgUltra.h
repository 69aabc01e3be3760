#pragma once
// A backdrop band behind a fighter's ultra; it runs toward the opponent's
// side and wraps around a 96-unit loop. Two per fighter.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class Character;

class BgUltra : public engine::Component {
 public:
  static constexpr float FADETIME = 0.5f;
  static constexpr float LOOP = 48.f;

  std::array<std::string, 2> sprites = {"ultra_bg_0", "ultra_bg_1"};
  engine::SpriteRenderer* sr = nullptr;
  float speed = 40.f;
  engine::Ref<Character> chara;
  // Side of the fighter: +1 purple, -1 yellow.
  int teamId = 1;
  bool isMoving = false;

  void Awake() override;
  void Update() override;
  void SetChara(Character* c);
  // Fades in over 0.5 s and runs; the match stops it when the ultra ends.
  void Move(float duration);
  void Stop();
};

}  // namespace tumbleberry
