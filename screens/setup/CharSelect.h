#pragma once
// The last set-up screen: every member of both teams gets a pointer on the
// portrait grid. People move their own pointers; each computer player is
// chosen for, in turn, by the person who owns it (the first person of its
// team, else the first person), then given a level; a fighter whose music
// is open also asks for a music style. When every pointer is done a versus
// match starts, or the arcade ladder for the one arcade player. Four
// fighters cost coins: bought here for good, or tried for this visit.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "screens/setup/TapTargets.h"
#include "ui/Screen.h"

namespace engine {
class Runtime;
class Text;
}  // namespace engine

namespace tumbleberry {

class BgmSelect;
class BotLevel;
class CharPointer;
class Controller;
class GameData;
class MugShot;
class MyAvatar;

class CharSelect : public Screen {
 public:
  static constexpr int UP = 0;
  static constexpr int DOWN = 1;
  static constexpr int LEFT = 2;
  static constexpr int RIGHT = 3;
  static constexpr int POWER = 0;
  static constexpr int SPEED = 1;
  static constexpr int RANGE = 2;
  static constexpr int ASPD = 3;
  static constexpr int ULTRANAME = 4;
  static constexpr int AVATARCOUNT = 13;
  static constexpr int RANDOMID = 99;
  static constexpr int KORVANID = 10;
  static constexpr std::array<int, AVATARCOUNT> avatarOrder = {7, 4, 2, 99, 3, 8, 1, 6, 0, 99, 5, 9, 10};

  // One set of widgets per slot (2 x place in the team + side).
  struct Slot {
    engine::ObjectRef group;
    engine::ObjectRef textName;
    engine::ObjectRef textControl;
    engine::ObjectRef textReady;
    engine::ObjectRef pointer;
    engine::ObjectRef botLevel;
    engine::ObjectRef bgm;
    engine::ObjectRef mugShot;
  };

  std::vector<engine::Ref<MyAvatar>> avatars;
  std::array<std::vector<engine::Ref<CharPointer>>, 2> pointers;
  std::array<Slot, 4> slots;
  // Where each slot's mug shot rests (world x); it flies in from three times as far.
  std::array<float, 4> mugRestX{};
  std::vector<engine::Ref<Controller>> humans;
  std::vector<engine::Ref<Controller>> bots;
  engine::Ref<Controller> botsOwner;
  std::vector<engine::Ref<Controller>> randomCons;
  float randomCounter = 0;
  std::vector<int> unlockedCharIds;
  bool korvanUnlocked = false;
  engine::Ref<MyAvatar> selectedAvatar;
  engine::Ref<MugShot> selectedMugshot;
  engine::Ref<Controller> pController;
  bool pControllerFound = false;
  engine::ObjectRef btTry;
  engine::ObjectRef btUnlock;
  std::array<std::string, 2> btSpr = {"charselect_btn_unlock_0", "charselect_btn_unlock_1"};
  engine::ObjectRef textCoin;
  engine::Color teamColors[2] = {{0.8117647f, 0.16078432f, 0.972549f, 1}, {1, 0.94509804f, 0.07058824f, 1}};
  engine::Color white{1, 1, 1, 1};
  // Ten statistics texts (five per team, purple first) with a frame and a bar per row.
  std::vector<engine::ObjectRef> textStats;
  std::vector<engine::ObjectRef> frameStats;
  std::vector<engine::ObjectRef> barStats;
  std::vector<engine::ObjectRef> captions;
  engine::ObjectRef labelCharSelect;
  std::array<engine::ObjectRef, 2> nets;
  std::array<engine::ObjectRef, 2> blackLines;
  engine::ObjectRef ribbon;
  engine::ObjectRef vfxVs;
  engine::ObjectRef starLayer;
  TapTargets taps;
  bool isEnding = false;
  bool isLeaving = false;
  bool lostSeat = false;  // a team holds a controller that a pad change took away

  void Awake() override;
  void Start() override;
  void Update() override;

  static bool checkAvatarLock(int id);
  static void UnlockCharacter(int id);

  void Init();
  void InitArcade();
  // Started straight from the command line: the first controller against computers.
  void StartWithoutTeams();
  static bool HasLostSeat(const GameData& gd);
  void GetInput(Controller* human, bool anyCon);
  void GetInputArcade();
  void MovePointer(Controller* con, int dir);
  void HoverCharacter(Controller* con, int avaIdx, float slideDur);
  void SelectCharacter(Controller* con);
  void DeselectCharacter(Controller* con);
  void NextBotTurn(Controller* human);
  void PrevBotTurn(Controller* human);
  void AllSelected();
  void EndSelecting();
  void Back();
  void RandomTick();
  void StopSliding(Controller* con);
  void Close(const std::string& scene, float delay) override;

  // Level and music steps.
  void ChangeBotLevel(Controller* con, int dir);
  void ConfirmLevel(Controller* con);
  void ChangeBgmType(Controller* con);
  void ConfirmMusic(Controller* con, bool sound);
  void DeselectMusic(Controller* con);
  void resetBGM(Controller* con);
  void ShowBotLevel(Controller* con);
  void HideBotLevel(Controller* con);
  void ShowBgmSelect(Controller* con);

  // Presentation.
  void ShowStats(Controller* con, bool hide);
  void SetStatsText();
  void SpawnStars();
  void AnimateAvatars(float delay);

  // Touch and the coin economy.
  Controller* GetPlayerController();
  void OnAvatarClick(int index);
  void ConfirmClick();
  // The ribbon's back: what a controller's back does on the touch player's turn.
  void OnBackClick();
  void OnUnlockClick();
  void OnTryClick();
  void UpdateCoin();
  // What the rewarded video grants once watched: the fighter under the
  // pointer is open for the rest of this visit.
  void TryCharacter();
  // Touch arrows of the level and music widgets: dir -1 left, +1 right.
  void OnLevelClick(int dir);
  void OnMusicClick();

  // The fighter's music is open: KORVAN, or a saved arcade win.
  static bool MusicOpen(int charId);
  bool IsUnlocked(int charId) const;
  // The side (0 purple, 1 yellow) and slot of a controller on the teams, -1 when none.
  static int SideOf(const Controller* con);
  int SlotOf(const Controller* con) const;
  CharPointer* PointerOf(const Controller* con) const;
  // Portrait k's canvas position on the grid.
  static engine::Vec2 AvatarPos(int k);

 private:
  int TeamMark(const Controller* con) const;
  // The portrait under the pointer keeps only the other team's mark.
  void Unmark(Controller* con);
  void SetName(CharPointer* p, const std::string& text);
  void ColorTexts(CharPointer* p, engine::Color c);
  void ShowReady(CharPointer* p, bool shown);
  void ShowCoinButtons(bool shown);
  void Play(const std::string& clip) const;
  // Pointers whose team mark is on the portrait under them (not on a random
  // or a locked entry, not hidden), so a mark is taken back only once.
  std::vector<engine::Ref<CharPointer>> hoverMarks_;
};

void BuildCharSelect(engine::Runtime& rt);

}  // namespace tumbleberry
