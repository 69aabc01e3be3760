/*
 * Shows a computer player's level as text and pips, and marks it as set by hiding the arrows and
 * colouring the text.
 */
#include "screens/setup/BotLevel.h"

#include <string>

#include "engine/render/Text.h"
#include "ui/Picture.h"
#include "ui/Tint.h"

namespace tumbleberry {

void BotLevel::SetReady(bool yes) {
  for (auto& a : arrows)
    if (a) SetAlphaOf(*a.get(), yes ? 0.f : 1.f);
  if (auto* t = textLevel ? textLevel->GetComponent<engine::Text>() : nullptr)
    t->color = yes ? teamColors[team == 1 ? 0 : 1] : white;
}

void BotLevel::ShowLevel(int level) {
  if (auto* t = textLevel ? textLevel->GetComponent<engine::Text>() : nullptr) t->text = "LVL: " + std::to_string(level);
  std::string stem = std::string("charselect_level_pip_") + (team == 1 ? "purple" : "yellow") + "_";
  // Pips count from 0, so level 3 fills pips 0, 1 and 2 and empties the rest.
  for (size_t i = 0; i < pips.size(); ++i)
    SetPicture(pips[i].get(), stem + (static_cast<int>(i) < level ? "1" : "0"));
}

}  // namespace tumbleberry
