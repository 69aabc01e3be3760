#pragma once
// The pad buttons beside the keys on the set-up screens' hint ribbon: the
// confirm and back buttons of the pad family in use (Xbox, DS4 or the
// console's), shown while a pad is connected; the hint texts make room.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class PadGlyphs : public engine::Component {
 public:
  // Confirm, then back: the glyph (with its IconButton) and the hint text.
  std::array<engine::ObjectRef, 2> glyphs;
  std::array<engine::ObjectRef, 2> texts;
  // Where a hint text starts with and without its pad glyph.
  float textXWithPad = 0;
  float textXKeysOnly = 0;

  // Follows the platform as pads come and go.
  void Update() override;

 private:
  int shownPlatform_ = -1;
};

}  // namespace tumbleberry
