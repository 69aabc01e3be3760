#pragma once
// The screen before every arcade fight. A new run builds the ladder of
// opponents for the player's fighter once, through the game's one random
// source, and keeps it in the game data; later visits show the same ladder
// with the stages already won uncovered. The screen then reveals the next
// opponent, sets up the yellow team and the arena for the fight and loads
// the match. It takes no input.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/Screen.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class MugShot;
class MyAvatar;

class ArcadeEnemy : public Screen {
 public:
  static constexpr int STAGES = 8;
  // Arena modes and computer levels per stage; the bonus stage is mode -2.
  static constexpr std::array<int, STAGES> modes = {0, 1, -2, 2, 3, 0, 4, 5};
  static constexpr std::array<int, STAGES> levels_Normal = {1, 1, 1, 1, 1, 1, 2, 2};
  static constexpr int enemy2level = 1;
  static constexpr int MINIGAME = -2;
  static constexpr int KORVAN = 10;

  // Stage roles, set from the number of portraits.
  int levelMiniGame = 2;
  int levelDouble = STAGES - 3;
  int levelRival = STAGES - 2;
  int levelKorvan = STAGES - 1;

  std::vector<engine::Ref<MyAvatar>> avatars;
  // The two-opponent stage's portrait shows the second face in its corner.
  engine::ObjectRef secondFace;
  // Index 0 the player, 1 the opponent, 3 the second opponent (2 unused).
  std::array<engine::ObjectRef, 4> textName;
  std::array<engine::ObjectRef, 4> textUltra;
  std::array<engine::Ref<MugShot>, 4> mugShot;
  engine::ObjectRef planetName;
  engine::ObjectRef textMode;
  engine::ObjectRef labelOpponent;
  std::array<engine::ObjectRef, 2> blackLines;
  std::array<engine::ObjectRef, 2> nets;
  engine::ObjectRef vfxVs;
  engine::ObjectRef vfxCover;

  void Start() override;
  // The screen reads no input.
  void Activate() override {}
  void Update() override {}

  // Builds or restores the ladder and sets up the fight of the current stage.
  void Init();
  void AnimateAvatars(float delay);
  void InitTextComponent();
  void ShowChar();
  void ShowEnemy();
  void UncoverEnemy();

  // The stage to fight, as Init found it.
  int curStage() const { return curStage_; }

 private:
  void BuildLadder(int player);
  void SetUpFight(int c);
  void SlideIn(engine::ObjectRef& o, float delay);
  void ShowMugShot(int idx, int charId, float delay);

  int curStage_ = 0;
};

void BuildArcadeEnemy(engine::Runtime& rt);

}  // namespace tumbleberry
