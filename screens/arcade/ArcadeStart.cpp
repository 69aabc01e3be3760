/*
 * Turns typed fighter names into ids and resets the game data for a new arcade run, which the
 * ladder screen then picks up.
 */
#include "screens/arcade/ArcadeStart.h"

#include <algorithm>
#include <cctype>

#include "data/GameData.h"
#include "input/Controller.h"
#include "ui/Picture.h"

namespace tumbleberry {

int ArcadeFighterId(const std::string& fighter) {
  if (fighter.size() == 1 && fighter[0] >= '0' && fighter[0] <= '9') return fighter[0] - '0';
  // Only the given name's letters are lowered, so the art names must be lower case already.
  // Lengths are compared first because std::equal reads as many characters as the key has.
  for (int id = 0; id <= 9; ++id) {
    std::string key = FighterArtName(id);
    if (key.size() == fighter.size() &&
        std::equal(key.begin(), key.end(), fighter.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
      return id;
  }
  return -1;
}

bool StartArcadeRun(int charId) {
  GameData* gd = GameData::instance;
  // KORVAN is the ladder's last opponent and is never played in the arcade.
  if (!gd || charId < 0 || charId > 9) return false;
  gd->isArcade = true;
  gd->arcadeDifficulty = GameData::L_NORMAL;
  gd->versusType = GameData::ONEVONE;
  gd->maxScore = 2;
  gd->players = {};
  // An arcade controller left from an earlier run is used again.
  Controller* player = gd->arcadePlayer.get();
  if (!player) player = gd->CreateArcadeController();
  player->teamId = 1;
  player->playerNumber = 1;
  player->charId = charId;
  player->selectedBGMType = player->BgmType[0];
  gd->players[0].emplace_back(player);
  // Makes ArcadeEnemy::Init draw a new ladder.
  gd->arcadeCurStage = -1;
  gd->arcadeEnemies.clear();
  gd->arcadeRage = 0;
  return true;
}

}  // namespace tumbleberry
