#pragma once
namespace engine {
class Runtime;
}

namespace tumbleberry {

// Builds the scene "Options": the backdrop, the title, the panel with its
// eight rows, the clear-save box and the hint ribbon.
void BuildOptionsScene(engine::Runtime& rt);

}  // namespace tumbleberry
