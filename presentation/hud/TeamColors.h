#pragma once
// The two sides' colours, as the art paints them.
#include "engine/core/Math.h"

namespace tumbleberry {

struct TeamColors {
  static constexpr engine::Color PURPLE{207 / 255.f, 41 / 255.f, 248 / 255.f, 1};
  static constexpr engine::Color YELLOW{1, 235 / 255.f, 4 / 255.f, 1};
  // By side index: 0 purple, 1 yellow.
  static constexpr engine::Color Of(int sideIdx) { return sideIdx == 1 ? YELLOW : PURPLE; }
};

}  // namespace tumbleberry
