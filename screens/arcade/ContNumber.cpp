/*
 * Shows one digit by index; an index outside the list changes neither the picture nor idx.
 */
#include "screens/arcade/ContNumber.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

namespace tumbleberry {

void ContNumber::SetSprite(int _idx) {
  if (_idx < 0 || _idx >= static_cast<int>(sprites.size())) return;
  idx = _idx;
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->sprite = sprites[static_cast<size_t>(idx)];
}

}  // namespace tumbleberry
