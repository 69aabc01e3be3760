#pragma once
// Speed lines of a fighter's ultra, two of each of two types per fighter;
// they run toward the opponent's side and wrap at maxX.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class Character;

class UltraLine : public engine::Component {
 public:
  static constexpr float FADETIME = 0.5f;

  // By type + 2 x side index - 1: purple type 1 and 2, yellow type 1 and 2.
  std::array<std::string, 4> sprites = {"ultra_line_0", "ultra_line_1", "ultra_line_2", "ultra_line_3"};
  engine::SpriteRenderer* sr = nullptr;
  float speed1 = 70.f;
  float speed2 = 50.f;
  float maxX = 36.f;
  engine::Ref<Character> chara;
  int type = 1;
  int teamId = 1;
  bool isMoving = false;

  void Awake() override;
  void Update() override;
  void Init(Character* _chara, int _type);
  void Move(float duration);
  void Stop();
};

}  // namespace tumbleberry
