#pragma once
// The platform with a window: SDL2 video with an SDL_Renderer, input from
// SDL events, the drawing system drawing into the window.
#include <memory>

#include "engine/core/Platform.h"

namespace engine {

// A new SDL platform. Open adds the Input and the DrawSystem to the runtime;
// Close (or destroying the platform) must happen before the Runtime goes.
std::unique_ptr<Platform> MakeSdlPlatform();

}  // namespace engine
