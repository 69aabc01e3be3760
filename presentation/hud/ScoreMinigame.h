#pragma once
// A bonus-stage score icon: open, hit or missed.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace tumbleberry {

class ScoreMinigame : public engine::Component {
 public:
  static constexpr int OFF = 0;
  static constexpr int SUCCESS = 1;
  static constexpr int FAIL = 2;

  std::array<std::string, 3> sprites = {"hud_score_mini_0", "hud_score_mini_1", "hud_score_mini_2"};
  // The picture set last.
  int id = OFF;

  void SetSprite(int idx);
};

}  // namespace tumbleberry
