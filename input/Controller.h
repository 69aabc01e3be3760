#pragma once
// One input source of the game: a keyboard key set, a gamepad, a computer
// player or the arcade player that listens to every device. It also carries
// the set-up choices of its player (team, fighter, bot level, music style).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class Bot;
class CharPointer;

class Controller : public engine::Component {
 public:
  static constexpr int BOT = -1;
  static constexpr int KEY1 = 0;
  static constexpr int KEY2 = 1;
  static constexpr int JOY1 = 2;
  static constexpr int JOY2 = 3;
  static constexpr int JOY3 = 4;
  static constexpr int JOY4 = 5;
  static constexpr int ARCADE = 9;
  static constexpr std::array<const char*, 6> names = {"key1", "key2", "joy1", "joy2", "joy3", "joy4"};

  static constexpr const char* HORIZONTAL = "hor";
  static constexpr const char* VERTICAL = "ver";
  static constexpr const char* SMASH = "smash";
  static constexpr const char* DASH = "dash";
  static constexpr const char* DASHLR = "dashlr";
  static constexpr const char* DASHL = "dashl";
  static constexpr const char* DASHR = "dashr";
  static constexpr const char* ULTRA = "ultra";
  static constexpr const char* PAUSE = "pause";
  static constexpr int UP = 1;
  static constexpr int DOWN = -1;
  static constexpr int LEFT = -1;
  static constexpr int RIGHT = 1;
  static constexpr const char* CONFIRM = "dash";
  static constexpr const char* BACK = "ultra";

  static inline bool enableDashLR = true;
  static inline engine::Ref<Controller> lastActiveCon;

  std::array<std::string, 2> BgmType = {"ORIGINAL", "CHIPTUNE"};
  std::string selectedBGMType = "ORIGINAL";
  std::string hords4 = "_hords4";
  std::string verds4 = "_verds4";
  int id = 0;
  int teamId = 0;
  int playerNumber = 0;
  // Its pointer on character select, gone with that screen.
  engine::Ref<CharPointer> pointer;
  bool isSliding = false;
  bool isDS4 = false;
  bool isKeyboad = false;
  int charId = 0;
  int botLevel = 1;
  std::shared_ptr<Bot> bot;  // shared: the match owns the Bot type, the controller only keeps it alive
  std::vector<engine::Ref<Controller>> ownedBots;
  int curBotIdx = -1;
  int slotNumber = 0;

  Controller();
  ~Controller() override;

  void Init(int id);
  bool GetButtonDown(std::string_view buttonName) const;
  bool GetButtonUp(std::string_view buttonName) const;
  int GetAxisRaw(std::string_view axisName) const;
  bool IsAxisDown(std::string_view axisName, int dir) const { return GetAxisRaw(axisName) == dir; }
  bool GetPauseDown() const;
  bool SwitchPauseDown() const { return false; }
  bool GetJoystickButtonDown(int buttonNumber) const;
  static int buttonNameToNumber(std::string_view buttonName);

  static bool AnyControlButtonDown(std::string_view buttonName);
  static bool AnyControlAxisDown(std::string_view axisName, int dir);
  // The human controllers the AnyControl… checks listen to: the game data's
  // list, handed in by the game data while it lives (it sits above input).
  static inline const std::vector<engine::Ref<Controller>>* humans = nullptr;
  static Controller* GetLastActiveCon();

  void ChangeBGMLanguage();

  void StartVibration(const std::string& pattern, float duration);
  static void StartVibrationAll(const std::string& pattern, float duration);
  void StopVibration();
  static void StopVibrationAll();
  bool isVibrating() const { return vibrating_; }

 private:
  // The virtual-input name after the DS4 renaming of the three action buttons.
  std::string_view ActionName(std::string_view name) const;
  std::string Virtual(std::string_view name) const;
  // The virtual axis behind "hor" or "ver"; a DS4 pad has axes of its own.
  std::string AxisName(std::string_view axis) const;
  // Gamepad position 1-4 of this controller.
  int PadNumber() const { return id - 1; }
  bool vibrating_ = false;
};

}  // namespace tumbleberry
