#pragma once
// A pad or keyboard button glyph that follows the device family in use
// (GameData::platform): the square, cross or circle of an Xbox, PS4 or
// Nintendo pad, or the matching key on a PC.
//
//   auto& b = o->AddComponent<IconButton>();
//   b.UseStandardArt();
//   b.sr = image;
//   b.SetSprite(IconButton::CROSS);
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class IconButton : public engine::Component {
 public:
  static constexpr int SQUARE = 0;
  static constexpr int CROSS = 1;
  static constexpr int CIRCLE = 2;

  // Four glyphs per button, one per platform (Xbox, PS4, Nintendo, PC).
  std::vector<std::string> sprites;
  // The glyph's picture; unset, the button's own object.
  engine::ObjectRef sr;

  void UseStandardArt();
  void SetSprite(int id);
};

}  // namespace tumbleberry
