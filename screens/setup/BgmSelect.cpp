/*
 * Switches a fighter's music widget between open, with white text and visible arrows, and set,
 * with team-coloured text and hidden arrows.
 */
#include "screens/setup/BgmSelect.h"

#include <string>

#include "engine/render/Text.h"
#include "ui/Picture.h"
#include "ui/Tint.h"

namespace tumbleberry {

void BgmSelect::SetReady(bool yes) {
  for (auto& a : arrows)
    if (a) SetAlphaOf(*a.get(), yes ? 0.f : 1.f);
  for (auto& o : bgmText)
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->color = yes ? teamColors[team == 1 ? 0 : 1] : White;
}

void BgmSelect::ShowStyle(int index, const std::string& name) {
  if (!bgmText.empty())
    if (auto* t = bgmText[0] ? bgmText[0]->GetComponent<engine::Text>() : nullptr) t->text = name;
  // Index 1 picks the second note picture; whatever else comes in falls back to the first.
  SetPicture(icon.get(), "charselect_music_" + std::to_string(index == 1 ? 1 : 0));
}

}  // namespace tumbleberry
