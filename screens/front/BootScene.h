#pragma once
// The boot scene: the managers that live for the whole run, and the wallet.
namespace engine {
class Runtime;
}

namespace tumbleberry {

inline constexpr const char* kBootScene = "Splash";

// Builds the boot scene's objects.
void BuildBootScene(engine::Runtime& rt);

// Creates the managers that later scenes expect (idempotent: each keeps its
// first instance). The boot scene calls it; so do scenes started directly.
void CreatePersistentManagers(engine::Runtime& rt);

}  // namespace tumbleberry
