/*
 * Compares the current platform with the one last shown and, only when it has changed, switches
 * the pad glyphs and moves the hint texts.
 */
#include "screens/setup/PadGlyphs.h"

#include "data/GameData.h"
#include "ui/IconButton.h"

namespace tumbleberry {

void PadGlyphs::Update() {
  // Without a GameData the platform counts as PC, so the glyphs are hidden and the texts start at
  // textXKeysOnly.
  int platform = GameData::instance ? GameData::instance->platform : GameData::PC;
  if (platform == shownPlatform_) return;
  shownPlatform_ = platform;
  bool pad = platform != GameData::PC;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (engine::GameObject* g = glyphs[i].get()) {
      g->SetActive(pad);
      if (auto* b = g->GetComponent<IconButton>()) b->SetSprite(i == 0 ? IconButton::CROSS : IconButton::CIRCLE);
    }
    if (engine::GameObject* t = texts[i].get()) t->transform().localPosition.x = pad ? textXWithPad : textXKeysOnly;
  }
}

}  // namespace tumbleberry
