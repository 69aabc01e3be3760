#pragma once
// A fighter's rage bar on the HUD. Its width follows the rage; while an
// ultra runs (mode ON) it drains over the ultra's duration.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class RageBar : public engine::Component {
 public:
  static constexpr int OFF = 0;
  static constexpr int ON = 1;

  // Pictures by mode + 2 x idx.
  std::array<std::string, 4> sprites = {"hud_rage_bar_0", "hud_rage_bar_1", "hud_rage_bar_2", "hud_rage_bar_3"};
  // The picture shown now (the presentation draws it).
  std::string sprite;
  // The full-rage effect, shown at full rage or in ultra mode.
  engine::ObjectRef vfx;
  bool vfxShown = false;
  int maxRage = 50;
  // Width at creation, in canvas units.
  float maxWidth = 100.f;
  float width = 100.f;
  int mode = OFF;
  int idx = 0;
  // Width change per fixed step while animating.
  float widthChange = 0;
  float targetWidth = 0;

  void Awake() override;
  void FixedUpdate() override;

  void SetMode(int _mode);
  void SetIdx(int _idx);
  // `duration` (s) is the drain time in mode ON; other animations take 0.4 s.
  void SetRage(int rage, bool isAnimated, float duration);
  void SetWidth(float _width);
};

}  // namespace tumbleberry
