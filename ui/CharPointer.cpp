/*
 * Picks the tag's sprite from player number and tail, shows or hides it by state, and works out
 * its corner on a portrait. PlaceOn reads the current player number, tail and picture size, so set
 * those before calling it.
 */
#include "ui/CharPointer.h"

#include "engine/render/RectTransform.h"
#include "ui/Picture.h"
#include "ui/Tint.h"

namespace tumbleberry {

void CharPointer::UseStandardArt() {
  sprites.clear();
  for (int i = 0; i < 15; ++i) sprites.push_back("ui_charpointer_" + std::to_string(i));
}

void CharPointer::SetPlayerNumber(int num) {
  playerNumber = num;
  // Sprites are grouped by player, three tails each: player 2 with RIGHT is 2 + 3 * 2 = 8. Outside
  // the list the picture stays as it was.
  size_t i = static_cast<size_t>(pos + 3 * num);
  if (num >= 0 && i < sprites.size()) SetPicture(sr.get(), sprites[i]);
}

void CharPointer::SetPos(int p) {
  pos = p;
  SetPlayerNumber(playerNumber);
}

void CharPointer::SetState(int s) {
  state = s;
  float alpha = s == SELECTCHARACTER ? 1.f : 0.f;
  SetAlphaOf(gameObject(), alpha);
  if (engine::GameObject* pic = sr.get()) SetAlphaOf(*pic, alpha);
}

int CharPointer::PosFor(int avaIdx) {
  switch (avaIdx) {
    case 3:
    case 9: return CENTER;
    case 0:
    case 1:
    case 2:
    case 7:
    case 8:
    case 12: return LEFT;
    default: return RIGHT;
  }
}

engine::Vec2 CharPointer::halfSize() const {
  engine::GameObject* pic = sr.get();
  auto* rect = pic ? pic->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? engine::Vec2{rect->sizeDelta.x / 2, rect->sizeDelta.y / 2} : engine::Vec2{0, 0};
}

engine::Vec2 CharPointer::PlaceOn(engine::Vec2 A, engine::Vec2 a) const {
  engine::Vec2 p = halfSize();
  const float u = UNIT;
  // Each edge overhangs the portrait by 0.2 * 40 = 8. With centre 100, half-width 50 and half-tag
  // 10, left is 52, putting the tag's edge at 42 against the portrait's 50.
  float left = A.x - a.x + p.x - 0.2f * u;
  float right = A.x + a.x - p.x + 0.2f * u;
  float top = A.y + a.y - p.y + 0.2f * u;
  float bottom = A.y - a.y + p.y - 0.2f * u;
  switch (playerNumber) {
    case 1: return {left + (pos == RIGHT ? 0.4f * u : 0), top};
    case 2: return {right - (pos == LEFT ? 0.4f * u : 0), top};
    // Moves inward by 32 for CENTER and 16 for RIGHT, mirroring player 3.
    case 3: return {left + (pos == CENTER ? 0.8f * u : 0) + (pos == LEFT ? 0.4f * u : 0), bottom};
    case 0:
    case 4: return {right - (pos == CENTER ? 0.8f * u : 0) - (pos == RIGHT ? 0.4f * u : 0), bottom};
    default: return {0, 0};
  }
}

}  // namespace tumbleberry
