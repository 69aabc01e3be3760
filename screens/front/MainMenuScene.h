#pragma once
namespace engine {
class Runtime;
}

namespace tumbleberry {

// Builds the scene "MainMenu": the backdrop with the items' pictures, the
// curtain, heading and six buttons, the hint ribbon and the flash.
void BuildMainMenuScene(engine::Runtime& rt);

}  // namespace tumbleberry
