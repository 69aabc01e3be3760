/*
 * Chooses a glyph by button and current platform, assuming PC while there is no GameData.
 */
#include "ui/IconButton.h"

#include "data/GameData.h"
#include "ui/Picture.h"

namespace tumbleberry {

void IconButton::UseStandardArt() {
  sprites.clear();
  for (int i = 0; i < 12; ++i) sprites.push_back("ui_icon_button_" + std::to_string(i));
}

void IconButton::SetSprite(int id) {
  int platform = GameData::instance ? GameData::instance->platform : GameData::PC;
  // Button 1 on platform 2 is 2 + 4 * 1 = 6; an index past the list changes nothing.
  size_t i = static_cast<size_t>(platform + 4 * id);
  if (id >= 0 && i < sprites.size()) SetPicture(sr ? sr.get() : &gameObject(), sprites[i]);
}

}  // namespace tumbleberry
