/*
 * Records the given id and shows its picture; an id outside the three pictures keeps the old
 * image.
 */
#include "presentation/hud/ScoreMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace tumbleberry {

void ScoreMinigame::SetSprite(int idx) {
  id = idx;
  auto* img = gameObject().GetComponent<engine::Image>();
  if (img && idx >= 0 && idx < static_cast<int>(sprites.size())) img->sprite = sprites[idx];
}

}  // namespace tumbleberry
