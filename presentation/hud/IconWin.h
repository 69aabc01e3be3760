#pragma once
// A won-round icon of the HUD: empty, or won by the purple or yellow side.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
}

namespace tumbleberry {

class IconWin : public engine::Component {
 public:
  static constexpr int OFF = 0;
  static constexpr int WEST = 1;
  static constexpr int EAST = 2;
  static constexpr float REVEALDELAY = 0.3f;

  std::array<std::string, 3> sprites = {"hud_icon_win_0", "hud_icon_win_1", "hud_icon_win_2"};
  // The burst shown when a round is won.
  engine::ObjectRef vfx;
  engine::Image* img = nullptr;
  int sprite = OFF;
  bool burstShown = false;

  void Awake() override;
  // For a won round: size 8 x 8, transparent at once, burst, opaque 0.3 s later.
  void SetSprite(int id);
};

}  // namespace tumbleberry
