#pragma once
// The look of the pause and end-of-match menu: the item the canvas has
// chosen is lit and marked by a bobbing arrow (on its right in a
// right-to-left language), the arena behind dims, and a tap (or click) on an
// item confirms it as a touch button does.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class GameCanvas;

class MenuLook : public engine::Component {
 public:
  static constexpr float HOVERSCALE = 1.12f;

  engine::Ref<GameCanvas> canvas;
  engine::ObjectRef arrow;
  // A dark veil over the arena while the menu is up.
  engine::ObjectRef dim;
  // Set for right-to-left texts: the arrow points at the item from its right.
  bool rightToLeft = false;

  void Update() override;
  // The item under a tap at `at` (canvas pixels): a menu item, RESUME, or -1.
  int ItemAt(engine::Vec2 at) const;
};

}  // namespace tumbleberry
