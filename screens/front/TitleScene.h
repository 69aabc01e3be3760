#pragma once
namespace engine {
class Runtime;
}

namespace tumbleberry {

// Builds the "Title" scene: the front's parallax sky, the key art and logo,
// the prompt, the booth lobby's panels and the flash.
void BuildTitleScene(engine::Runtime& rt);

}  // namespace tumbleberry
