/*
 * Holds the game data as plain structs whose nesting follows the file: GameDataJson is the root
 * and contains the build, gameplay, ball and minion records plus a list of characters. After each
 * struct, ENGINE_JSON_FIELDS names its members for the JSON layer. The numbers and flags start at
 * zero or false, so a record that has not been filled still has defined values.
 */
#pragma once
// The records of the game-data file, filled by field name.
#include <string>
#include <vector>

#include "engine/res/JsonRecord.h"

namespace tumbleberry {

struct BuildJson {
  std::string version;
  bool demoVersion = false;
  bool expoMode = false;
  bool debugMode = false;
  bool cheatMode = false;
  bool switchMode = false;
  bool psMode = false;
  // The main menu's secret sequence that unlocks everything: eight of "up", "down", "left", "right".
  std::vector<std::string> unlockSequence;
};
// The macro sees only the names it is given, so a member added to the struct must be added to this
// list as well.
ENGINE_JSON_FIELDS(BuildJson, version, demoVersion, expoMode, debugMode, cheatMode, switchMode, psMode,
                   unlockSequence)

struct GameplayJson {
  bool classicMinionRespawn = false;
  bool circleMinionRespawn = false;
  float minionRespawnDelay = 0;
  std::vector<int> minigameWave;
  float minigameLifetime = 0;
  float botBattleDelay = 0;
  float gameToTitleDelay = 0;
  std::vector<std::string> unlockedCharacters;
  std::vector<std::string> unlockedModes;
};
ENGINE_JSON_FIELDS(GameplayJson, classicMinionRespawn, circleMinionRespawn, minionRespawnDelay, minigameWave,
                   minigameLifetime, botBattleDelay, gameToTitleDelay, unlockedCharacters, unlockedModes)

struct BallJson {
  float bounceSpeedReduction = 0;
};
ENGINE_JSON_FIELDS(BallJson, bounceSpeedReduction)

struct MinionJson {
  float collRadius = 0;
  int maxHp = 0;
};
ENGINE_JSON_FIELDS(MinionJson, collRadius, maxHp)

struct CharacterJson {
  std::string charName;
  std::string planet;
  float collWidth = 0;
  float collHeight = 0;
  float collOffsetX = 0;
  float collOffsetY = 0;
  float moveSpeed = 0;
  float initPower = 0;
  float addPower = 0;
  float smashActive = 0;
  float smashCooldown = 0;
  std::string ultraName;
  float ultraDuration = 0;
  // Nothing here fixes how many values there are, so code that indexes this list has to check its
  // size first.
  std::vector<float> ultraParams;
};
ENGINE_JSON_FIELDS(CharacterJson, charName, planet, collWidth, collHeight, collOffsetX, collOffsetY, moveSpeed,
                   initPower, addPower, smashActive, smashCooldown, ultraName, ultraDuration, ultraParams)

struct GameDataJson {
  // These records are held by value, so their structs must be complete before this one; that is
  // why the root comes last.
  BuildJson build;
  GameplayJson gameplay;
  BallJson ball;
  MinionJson minion;
  std::vector<CharacterJson> characters;
  int totalGallery = 0;
};
ENGINE_JSON_FIELDS(GameDataJson, build, gameplay, ball, minion, characters, totalGallery)

}  // namespace tumbleberry
