#pragma once
// The whole "Gameplay" scene: the match's objects (match/MatchScene) with
// its look around them. The scene list, the simulator and the tests build a
// match through here, so the match itself never reaches up to its look.
namespace engine {
class Runtime;
}

namespace tumbleberry {

// Builds the scene's objects. The run's managers must exist (the scene list
// makes them first); the match's own persistent helpers (transition cover,
// backdrops, music loaders, fighter registry) are made here when missing,
// and so is a physics world when the runtime has none.
void BuildMatchScene(engine::Runtime& rt);

// The persistent objects a match relies on beyond the boot scene's managers.
void EnsureMatchManagers(engine::Runtime& rt);

}  // namespace tumbleberry
