#pragma once
// The button-hint ribbon along the bottom of the menu screens: the keys and
// pad buttons that confirm and go back, with their words in the current language.
namespace engine {
class GameObject;
}

namespace tumbleberry {

class BlackRibbon;

// Builds the ribbon on `canvas` (a screen canvas) and returns its component.
BlackRibbon& BuildHintRibbon(engine::GameObject* canvas);

}  // namespace tumbleberry
