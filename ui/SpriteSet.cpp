/*
 * Switches a renderer to one picture of a list, checking the index before it reads the list.
 */
#include "ui/SpriteSet.h"

#include "engine/render/SpriteRenderer.h"

namespace tumbleberry {

void ShowSprite(engine::SpriteRenderer* sr, const std::vector<std::string>& sprites, int idx) {
  if (!sr || idx < 0 || idx >= static_cast<int>(sprites.size())) return;
  sr->sprite = sprites[idx];
}

}  // namespace tumbleberry
