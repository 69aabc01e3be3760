/*
 * Turns fighter ids into picture names: FighterKey finds the lower-case name in the game's
 * character table, and the other functions add a prefix and the side's suffix.
 */
#include "screens/arcade/ArcadeLook.h"

#include <cctype>

#include "data/GameData.h"
#include "screens/arcade/ArcadeArt.h"

namespace tumbleberry::arcade_look {

std::string FighterKey(int charId) {
  if (charId < 0 || charId > 10) return "";
  for (const auto& [name, id] : GameData::CharTable()) {
    if (id != charId) continue;
    std::string key = name;
    // The cast matters: tolower is undefined for a negative char.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
  }
  return "";
}

std::string PortraitSprite(int id, bool yellow) {
  if (id == arcade_art::BONUSPORTRAIT) return arcade_art::kBonusPortrait;
  std::string key = FighterKey(id);
  if (key.empty()) return "portrait_random";
  return "portrait_" + key + (yellow ? "_yellow" : "");
}

std::string MugShotSprite(int charId, bool yellow) {
  std::string key = FighterKey(charId);
  return key.empty() ? "" : "mugshot_" + key + (yellow ? "_yellow" : "_purple");
}

}  // namespace tumbleberry::arcade_look
