#pragma once
// Pictures by index for effects and widgets that switch between a few of them.
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

// Shows `sprites[idx]` on `sr`; an index outside the list or a missing
// renderer changes nothing.
void ShowSprite(engine::SpriteRenderer* sr, const std::vector<std::string>& sprites, int idx);

}  // namespace tumbleberry
