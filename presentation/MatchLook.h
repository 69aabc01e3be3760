#pragma once
// The look of the match scene: the screen canvas with the HUD, menus and
// touch controls, the pooled effects, the announcer pictures, the round
// caption, the player markers, the ultra bands and lines and the menu panel.
// The scene builder makes the match's own objects and then calls
// BuildMatchPresentation, which fills the presentation fields of Gameplay.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace tumbleberry {

class GameCanvas;
class Gameplay;
class VfxManager;

// Sorting layers and orders of the match's world pictures (the arena's own
// objects draw on "Default": goals -2, minions 0-9, fighters 2-5, ball 20).
struct MatchLayers {
  static constexpr const char* BACK = "Background";
  static constexpr const char* FRONT = "Foreground";
  static constexpr int BALLTRAIL = 18;
  static constexpr int DASH = 1;
  static constexpr int EFFECT = 30;
  static constexpr int CAPTION = 5;
  // Under the announcer: the winner texts still show while the quote's panel opens.
  static constexpr int PANEL = 8;
  static constexpr int ANNOUNCER = 10;  // the winner texts take 12 themselves
  static constexpr int POINTER = 20;
  static constexpr int SCANLINES = 60;
};

// Everything above, for the match director `game` of the scene being built.
// Call once the Gameplay component exists and before the scene starts.
void BuildMatchPresentation(engine::Runtime& rt, Gameplay& game);

// The screen canvas with GameCanvas and its display members; `game` may be
// null (tests). The canvas reads the team sizes and portraits once the
// match has set up its teams.
GameCanvas& BuildGameCanvas(engine::Runtime& rt, Gameplay* game);

// The scene's effect provider with one template per effect number.
VfxManager& BuildVfxManager(engine::Runtime& rt);
engine::Template VfxTemplate(int id);

// Announcer text, overlays, marker, ultra band and line templates, the round
// caption and the menu panel, set on `game`.
void BuildAnnouncer(engine::Runtime& rt, Gameplay& game);
engine::Template FancyTextTemplate();
engine::Template OverlayTemplate(const std::string& sprite, bool popIn);
engine::Template PlayerPointerTemplate();
engine::Template BgUltraTemplate();
engine::Template UltraLineTemplate();

}  // namespace tumbleberry
