#pragma once
// The one object that lives from the first scene to the end of the run: the
// parsed game-data file, the id tables, the controllers and every choice the
// set-up screens make for the next match.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/GameDataJson.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace tumbleberry {

class Controller;

class GameData : public engine::Component {
 public:
  static constexpr int XBOX = 0;
  static constexpr int PS4 = 1;
  static constexpr int NINTENDO = 2;
  static constexpr int PC = 3;
  static constexpr int ONEVONE = 0;
  static constexpr int TWOVTWO = 1;
  static constexpr int ONEVTWO = 2;
  static constexpr int TWOVONE = 3;
  static constexpr int L_ULTRA = 0;
  static constexpr int L_NORMAL = 1;

  static inline GameData* instance = nullptr;

  // The key tables, in the order their value lists are filled.
  static const std::vector<std::pair<std::string, int>>& CharTable();
  static const std::vector<std::pair<std::string, int>>& ModeTable();
  static const std::vector<std::pair<std::string, int>>& PlanetTable();

  int arcadeDifficulty = 0;
  engine::Template controlPre;
  std::string fileName = "game_data";
  GameDataJson data;
  int platform = PC;
  int versusType = ONEVONE;
  int maxScore = 2;
  int gameMode = 0;
  int curRound = 1;
  std::vector<int> unlockedCharIds;
  std::vector<int> unlockedModeIds;
  std::vector<int> allCharIds;
  std::vector<int> allModeIds;
  std::vector<engine::Ref<Controller>> controllers;
  std::vector<engine::Ref<Controller>> botControllers;
  std::vector<std::string> joysticks;
  std::array<std::vector<engine::Ref<Controller>>, 2> players;
  engine::Ref<Controller> mainKey;
  bool isArcade = false;
  engine::Ref<Controller> arcadePlayer;
  int arcadeCurStage = -1;
  std::vector<int> arcadeEnemies;
  int arcadeEnemyId2 = 0;
  int arcadeRage = 0;
  int joyDetectCounter = 0;
  std::string joycode;
  bool controllerChange = false;
  bool controllerUpdate = false;
  int activeCon = 0;
  bool isFirstintro = true;
  bool isAttractMode = false;
  std::string prevLoadedScene;
  std::map<std::string, int> charDict;
  std::map<std::string, int> modeDict;
  std::map<std::string, int> planetDict;
  std::vector<int> charRival;
  int maxPlayer = 4;

  // Where the game-data file comes from; the app and tests may replace it.
  // Returns false and sets `error` ("file: field: problem") when it cannot be used.
  static inline std::function<bool(const std::string& path, GameDataJson& out, std::string& error)> loader;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool LoadGameData();
  void InitBuildSettings();
  void InitCharsAndStages();
  void InitControllers();
  Controller* CreateBotController();
  Controller* CreateArcadeController();
  void ClearBots();
  void ShowControllerSupport() { InitControllers(); }
  void GameplayControllerSupport(int) { InitControllers(); }

  // The error of the last LoadGameData, empty when it succeeded.
  const std::string& loadError() const { return loadError_; }

 private:
  Controller* MakeController(int id);
  std::string loadError_;
};

// Reads and validates the shipped game-data file through the resource layer;
// the default `GameData::loader`.
bool LoadGameDataFile(const std::string& path, GameDataJson& out, std::string& error);

// The file behind a resource path, relative to the assets folder, for messages.
std::string ResourceFileName(const std::string& path);

}  // namespace tumbleberry
