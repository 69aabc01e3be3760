#pragma once
// The button-hint ribbon along the bottom of the menu screens: the keys and
// pad buttons that confirm and go back, with their words in the current language.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace tumbleberry {

class BlackRibbon;

// Builds the ribbon on `canvas` (a screen canvas) and returns its component.
BlackRibbon& BuildHintRibbon(engine::GameObject* canvas);

// What answers a click on a hint (0 confirm, 1 back): its key, its pad
// button and its word, in canvas units from the middle of the view.
struct RibbonHintArea {
  engine::Vec2 centre;
  engine::Vec2 half;
};
RibbonHintArea HintArea(int hint);

}  // namespace tumbleberry
