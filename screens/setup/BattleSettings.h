#pragma once
// The screen that opens a versus match: the team layout and the rounds to
// win, then the two team lists (the person who confirmed on purple, the
// computer in every other place) and on to team select.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "screens/setup/TapTargets.h"
#include "ui/Screen.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class BattleSettings : public Screen {
 public:
  static constexpr int PLAYER = 0;
  static constexpr int ROUND = 1;
  static constexpr int PROCEED = 2;
  // Rounds to win on offer: 1 to this.
  static constexpr int ROUNDCOUNT = 5;
  // Canvas pixels a value slides in and out by, and an arrow bobs by.
  static constexpr float SLIDE = 180;
  static constexpr float ARROWREACH = 14;

  std::array<int, 2> maxPlayers{1, 1};
  std::vector<engine::ObjectRef> settings;
  // PLAYER left, PLAYER right, ROUND left, ROUND right.
  std::vector<engine::ObjectRef> arrows;
  std::vector<engine::ObjectRef> playerValues;
  std::vector<engine::ObjectRef> roundValues;
  engine::ObjectRef box;
  engine::ObjectRef rowHighlight;
  engine::ObjectRef proceedPlate;
  int currentSetting = -1;
  float leftArrowX = 0;
  float rightArrowX = 0;
  engine::Color idleColor{1, 1, 1, 1};
  engine::Color hoverColor{0.31764707f, 0.83137256f, 1, 1};
  TapTargets taps;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Activate() override;
  void OnBack() override { Back(); }

  void HoverSetting(int setting);
  void ChangeValue(bool left);
  void HighlightCurrentSetting(bool yes);
  void Confirm();
  void Back();
  void InitTeam();
  void ShowTexts();
  void HideTexts();

  void OnChangeModeClick(bool direction);
  void OnChangeRoundClick(bool direction);
  void OnBackClick();
  void OnConfirmClick();

 private:
  void ChangeRowValue(int row, bool left);
};

void BuildBattleSettings(engine::Runtime& rt);

}  // namespace tumbleberry
