#pragma once
// The ultra-ready hint over a fighter at full rage.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

class TooltipUltra : public engine::Component {
 public:
  // Animation sets by side index (0 purple, 1 yellow).
  std::array<std::string, 2> animCons = {"tooltip_ultra_0", "tooltip_ultra_1"};

  // Gives the object's animator the set of side `id`.
  void SetAnim(int id);
};

}  // namespace tumbleberry
