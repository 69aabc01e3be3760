#pragma once
// The look of the pause and end-of-match menu: the item the canvas has
// chosen is lit and marked by a bobbing arrow, the arena behind dims, and a
// tap (or click) on an item confirms it as a touch button does.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace tumbleberry {

class GameCanvas;

class MenuLook : public engine::Component {
 public:
  static constexpr float HOVERSCALE = 1.12f;
  // Half the size of an item's tap area, canvas pixels.
  static constexpr engine::Vec2 ITEMREACH{300, 44};

  engine::Ref<GameCanvas> canvas;
  engine::ObjectRef arrow;
  // A dark veil over the arena while the menu is up.
  engine::ObjectRef dim;
  // The pause's own item, for touch and mouse: a tap resumes the round.
  engine::ObjectRef resume;

  void Update() override;
  // The item under a tap at `at` (canvas pixels): a menu item, RESUME, or -1.
  int ItemAt(engine::Vec2 at) const;
};

}  // namespace tumbleberry
