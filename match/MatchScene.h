#pragma once
// The "Gameplay" scene: camera, arena walls, ball, the match director with
// its templates, the canvas with the HUD, and the effect pools.
namespace engine {
class Runtime;
}

namespace tumbleberry {

inline constexpr const char* kMatchSceneName = "Gameplay";

// Top and bottom of the arena, and the x of its two ends (behind the goals), world units.
struct ArenaWalls {
  static constexpr float TOP = 9.7f;
  static constexpr float BOTTOM = -13.5f;
  static constexpr float END = 24.f;
  // Thick enough that a ball squeezed against a wall by a moved goal or
  // minion is pushed back in rather than through.
  static constexpr float THICKNESS = 6.f;
};

// Builds the scene's objects. The run's managers must exist (the scene list
// makes them first); the match's own persistent helpers (transition cover,
// backdrops, music loaders, fighter registry) are made here when missing,
// and so is a physics world when the runtime has none.
void BuildMatchScene(engine::Runtime& rt);

// The persistent objects a match relies on beyond the boot scene's managers.
void EnsureMatchManagers(engine::Runtime& rt);

}  // namespace tumbleberry
