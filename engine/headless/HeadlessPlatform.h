#pragma once
// The platform with no window and no sound: the same systems as the SDL one
// (input, drawing) so the game runs unchanged, every frame exactly 1/60 s,
// and draw lists built and dropped.
#include <memory>

#include "engine/core/Platform.h"

namespace engine {

// A new headless platform; Open adds the Input and the DrawSystem to the runtime.
std::unique_ptr<Platform> MakeHeadlessPlatform();

}  // namespace engine
