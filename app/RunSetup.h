#pragma once
// What every run of the game sets up the same way on its runtime, be it the
// game itself or a replay: the backend, the input bindings and the art.
#include <memory>

namespace engine {
class Platform;
class Runtime;
}

namespace tumbleberry {

class RunSetup {
 public:
  // A window with sound, or the headless backend; nullptr when the build has no window backend.
  static std::unique_ptr<engine::Platform> MakePlatform(bool headless);
  // The shipped bindings; the built-in ones (the same keys) stay when the file is unusable.
  static void LoadBindings(engine::Runtime& rt);
  // Without the art catalogue the game runs but draws no pictures.
  static void LoadArt(engine::Runtime& rt);
};

}  // namespace tumbleberry
