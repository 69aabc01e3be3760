/*
 * Chooses the backend and fills a runtime's input and drawing systems from the resource folder,
 * passing over a system the runtime does not have.
 */
#include "app/RunSetup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/input/Input.h"
#include "engine/render/DrawSystem.h"
#include "engine/res/Resources.h"
#if __has_include("engine/sdl/SdlPlatform.h")
#include "engine/sdl/SdlPlatform.h"
// Set only when the SDL header is found, so a build without it still compiles and MakePlatform
// returns nullptr for a window.
#define TB_HAVE_SDL_PLATFORM 1
#endif

namespace tumbleberry {

std::unique_ptr<engine::Platform> RunSetup::MakePlatform(bool headless) {
  if (headless) return engine::MakeHeadlessPlatform();
#ifdef TB_HAVE_SDL_PLATFORM
  return engine::MakeSdlPlatform();
#else
  return nullptr;
#endif
}

void RunSetup::LoadBindings(engine::Runtime& rt) {
  auto* input = rt.GetSystem<engine::Input>();
  if (!input) return;
  input->LoadBindingsFileOrDefaults(engine::Resources::Root() + "/input/bindings.json");
}

void RunSetup::LoadArt(engine::Runtime& rt) {
  auto* draw = rt.GetSystem<engine::DrawSystem>();
  std::string error;
  // A failed load is only logged, and the run goes on.
  if (draw && !draw->LoadArt(engine::Resources::Root(), error)) engine::Log(error);
}

}  // namespace tumbleberry
