#pragma once
// Every connected controller picks the purple team (left), the yellow team
// (right) or neither, up to the team sizes of the chosen versus type; the
// places nobody takes go to the computer on confirm. Coming from battle
// settings, whoever confirmed there starts on purple.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "screens/setup/TapTargets.h"
#include "ui/Screen.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class TeamSelect : public Screen {
 public:
  // World units of the layout, and canvas pixels per unit on this screen.
  static constexpr float iconDist = 4;
  static constexpr float UNIT = 32;
  static constexpr float SLOTX = 560;
  static constexpr float ARROWREACH = 12;

  std::array<int, 2> maxPlayers{1, 1};
  // Purple place 1, yellow place 1, purple place 2, yellow place 2.
  std::vector<engine::ObjectRef> textCom;
  std::vector<engine::ObjectRef> textTeam;
  std::vector<engine::ObjectRef> textColor;
  std::vector<engine::ObjectRef> blackLines;
  std::vector<engine::ObjectRef> iconControl;
  std::vector<engine::Vec2> iconPos;
  // Controller i's left arrow at 2i, its right arrow at 2i + 1.
  std::vector<engine::ObjectRef> arrows;
  std::vector<bool> isSliding;
  engine::ObjectRef iconParent;
  TapTargets taps;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBack() override { Back(); }

  void InitIconControl();
  void InitArrows();
  void InitTeam();
  void ResetIcons();
  void ChangeTeam(int controllerIdx, int teamId);
  void Confirm();
  void Back();
  void StopSliding(int idx);
  void OnConfirmClick();
  void OnBackClick();
  // A tap on controller i's icon or one of its arrows: toward that side, or back to the centre.
  void OnIconClick(int idx, int towardTeam);

  // The slot text's index for place `place` (1 or 2) of team list `t`.
  static int SlotIndex(int place, int t) { return 2 * (place - 1) + t; }

 private:
  void BuildIconTaps();
  // Puts controller i in purple's first place before the screen shows.
  void StartOnPurple(size_t i);
};

void BuildTeamSelect(engine::Runtime& rt);

}  // namespace tumbleberry
