#pragma once
// Where and how to fight: each planet is one arena variant, so the card
// chosen sets both the backdrop and the game mode. The random card picks an
// unlocked planet at confirm; locked stages cannot be confirmed; NEPTUNE
// stays hidden and out of reach until some fighter has won the arcade.
#include <vector>

#include "engine/core/GameObject.h"
#include "screens/setup/TapTargets.h"
#include "ui/Screen.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class PlanetPic;

class StageSelect : public Screen {
 public:
  // The cards left to right: EARTH, MARS, VENUS, random, JUPITER, SATURN, NEPTUNE.
  static constexpr int PLANETCOUNT = 7;
  static constexpr int CHAOSMODE = 5;

  std::vector<engine::Ref<PlanetPic>> planetPics;
  int planetPicIdx = 0;
  std::vector<int> unlockedModeIds;
  bool neptuneUnlocked = false;
  engine::ObjectRef planetName;
  engine::ObjectRef textMode;
  engine::ObjectRef gemLayout;
  engine::ObjectRef questionMark;
  engine::ObjectRef coverWhite;
  engine::ObjectRef labelStageSelect;
  TapTargets taps;
  // Seconds until the next star of the burst.
  float randomCounter = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBack() override { Back(); }

  void Init();
  void InitPlanetPics();
  void AnimatePlanetPics(float delay);
  void HoverPlanet(int idx, bool on);
  void ChangePlanet(bool left);
  // A tap on card `id` (its index in the row).
  void ChangePlanet(int id);
  void Confirm();
  void Back();
  void OnConfirmClick();
  void OnBackClick();
  // Stars fly from a ring round the screen into its centre, one every 0.04 s.
  void SpawnStars();

  bool IsUnlocked(int modeId) const;
  // The card that shows background `b`.
  static int PictureIndex(int backgroundId);

 private:
  // The move sound and pacing, and the lit card goes dark.
  void LeaveCard();
};

void BuildStageSelect(engine::Runtime& rt);

}  // namespace tumbleberry
