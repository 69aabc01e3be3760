#pragma once
// The match's own part of the "Gameplay" scene: camera, arena walls, ball and
// the match director with its templates. presentation/MatchSceneBuilder puts
// the look around them and is what the scene list calls.
namespace engine {
class Runtime;
}

namespace tumbleberry {

class Gameplay;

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

// The match's objects of the scene, ending with the director it returns.
// The run's managers and the match's persistent helpers must exist.
Gameplay& BuildMatchObjects(engine::Runtime& rt);

// The persistent helpers a match relies on beyond the boot scene's managers,
// in the order they are made: the transition cover, then (after the look's
// backdrop) the music loaders and the fighter registry.
void EnsureMatchTransition(engine::Runtime& rt);
void EnsureMatchHelpers(engine::Runtime& rt);

}  // namespace tumbleberry
