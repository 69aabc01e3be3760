/*
 * Turns a card's id and state into a picture and a frame by indexing two sprite lists, then writes
 * both names to the card's images. A missing image or an index past the end leaves things as they
 * were.
 */
#include "screens/setup/PlanetPic.h"

#include "engine/render/Image.h"

namespace tumbleberry {

void PlanetPic::Show(engine::ObjectRef& target, const std::string& sprite) {
  if (auto* img = target ? target->GetComponent<engine::Image>() : nullptr) img->sprite = sprite;
}

std::string PlanetPic::picture() const {
  auto* img = sr ? sr->GetComponent<engine::Image>() : nullptr;
  return img ? img->sprite : "";
}

std::string PlanetPic::frame() const {
  auto* img = border ? border->GetComponent<engine::Image>() : nullptr;
  return img ? img->sprite : "";
}

void PlanetPic::SetSprite() {
  // Planet pictures follow the two random ones in off/on pairs: id 3 in state ON gives 1 + 2 * 3 +
  // 2 = 9, with frame 1.
  size_t pic = id == RANDOMID ? static_cast<size_t>(state) : static_cast<size_t>(state + 2 * id + 2);
  size_t frameIdx = id == RANDOMID ? static_cast<size_t>(state + 2) : static_cast<size_t>(state);
  if (pic < sprites.size()) Show(sr, sprites[pic]);
  if (frameIdx < borderSprites.size()) Show(border, borderSprites[frameIdx]);
}

void PlanetPic::SetState(int s) {
  state = s;
  if (s == OFF || s == ON) {
    SetSprite();
  } else if (s == LOCKED) {
    Show(sr, lockedSprite);
    if (!borderSprites.empty()) Show(border, borderSprites[0]);
  } else if (s == LOCKEDHOVER && borderSprites.size() > 1) {
    // Changes the frame alone; the picture stays as the earlier LOCKED state left it.
    Show(border, borderSprites[1]);
  }
}

void PlanetPic::SetId(int i) {
  id = i;
  SetSprite();
}

}  // namespace tumbleberry
