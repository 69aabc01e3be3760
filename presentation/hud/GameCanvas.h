#pragma once
// The match's user-interface layer: the HUD (portraits, hit-point pips,
// won-round icons, rage bars, timer, ultra buttons), the attract prompt, the
// bonus-stage display, the win quote and the menu that serves as pause and
// end-of-match menu. The match drives it; it calls back into the match only
// to close the scene, to resume and to show the menu after the quote.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "ui/MenuList.h"

namespace engine {
class Text;
}

namespace tumbleberry {

class Gameplay;
class HpBar;
class IconWin;
class RageBar;
class ScoreMinigame;

class GameCanvas : public engine::Component {
 public:
  static constexpr int REMATCH = 0;
  static constexpr int STAGESELECT = 1;
  static constexpr int MAINMENU = 2;
  static constexpr int RESUME = 3;
  // Under the end menu's items: keeps the match's replay under a name.
  static constexpr int KEEPREPLAY = 4;
  static constexpr float ITEMSDELAY = 0.3f;
  // The menu's panel in world units: wide and low enough for three items or a
  // two-line quote. Under a KEEP REPLAY row it reaches this much lower, which
  // gives that row the margin to the frame that the rows above it have.
  static constexpr float MENUPANELW = 26;
  static constexpr float MENUPANELH = 10;
  static constexpr float KEEPROWPANELH = 1.4f;
  // Keeps the last match's replay; false when it could not. Set by the app,
  // which knows where replays live; without it the row is not offered.
  static inline std::function<bool()> keepReplay;

  // Display members, by side (0 purple, 1 yellow).
  std::array<engine::ObjectRef, 2> huds;
  // Fighter ids shown in each side's portrait (one or two).
  std::array<std::vector<int>, 2> avatarIds;
  std::array<std::vector<engine::Ref<HpBar>>, 2> hpBars;
  std::array<std::vector<engine::Ref<IconWin>>, 2> iconWins;
  engine::Template iconWinPre;
  // Purple 1st, purple 2nd, yellow 1st, yellow 2nd.
  std::array<engine::Ref<RageBar>, 4> rageBars;
  std::array<engine::ObjectRef, 2> rageLabels;
  std::vector<engine::ObjectRef> rageBtns;
  engine::Ref<engine::Text> textTimer;
  std::array<engine::ObjectRef, 3> endMenus;
  engine::ObjectRef keepReplayMenu;
  bool replayKept = false;
  // The pause's own touch button that resumes the round.
  engine::ObjectRef resumeMenu;
  engine::Ref<engine::Text> textPress;
  engine::Ref<engine::Text> textStory;
  engine::Ref<engine::Text> textMiniGuide;
  engine::Ref<engine::Text> textBonusStage;
  engine::Ref<engine::Text> textHitMinion;
  engine::ObjectRef iconSmash;
  engine::Template scoreMinigamePre;
  engine::Ref<Gameplay> game;

  // State.
  bool isReplay = true;
  bool endMenuActive = false;
  // The items (REMATCH, STAGESELECT, MAINMENU, RESUME), the chosen one
  // (`menu.index`), its pacing (`menu.isSliding`) and its looks.
  MenuList menu;
  float idleTime = 0;
  std::string story;
  int curStoryIdx = 0;
  int storyCounter = 0;
  bool isTellingStory = false;
  // A press during the quote counts once, in the next step: a frame with no
  // physics step (or with two) neither loses it nor takes it twice.
  bool storyPressLatched = false;
  long storyPressFrame = -1;
  bool arcadeWin = false;
  std::vector<engine::Ref<ScoreMinigame>> miniScores;
  bool isBonusDisplay = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void InitAvatars();
  // One empty won-round icon per round needed, per side.
  void InitIconWins(int _round);
  void InitMiniGame();
  // The attract prompt blinks (0.12 s on, 0.12 s off) until the scene ends.
  void ShowTextPress();
  void ToggleTextPress();
  // The timer shows `seconds` (already rounded up by the match).
  void SetTimer(int seconds);
  const std::string& timerText() const;
  // The seconds the timer shows (0 before the first SetTimer).
  int timerSeconds() const { return timerSeconds_; }

  void ShowEndMenu();
  void CloseEndMenu();
  void HoverSetting(int setting);
  void Confirm();
  void OnConfirmClick(int index);
  void StopSliding() { menu.StopSliding(); }

  // Types out a win quote of fighter `winnerId` after `delay` s of real time.
  void ShowWinStory(int winnerId, float delay);
  void TellStory() { isTellingStory = true; }
  bool TakeStoryPress();
  void CloseWinStory();

  // The bonus-stage title and goal texts slide in and out (real time).
  void ShowBonusCaptions();

 private:
  // Points the menu at the items the scene built; STAGESELECT is hidden in arcade mode.
  void SyncMenu();
  void FitPanelToRows();
  void Leave(int item);
  void KeepReplay();
  void LeaveStory();
  std::string timerText_;
  int timerSeconds_ = 0;
};

}  // namespace tumbleberry
