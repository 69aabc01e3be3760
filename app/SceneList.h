#pragma once
namespace engine {
class Runtime;
}

namespace tumbleberry {

// Registers every scene of the game with its builder.
void RegisterScenes(engine::Runtime& rt);

}  // namespace tumbleberry
