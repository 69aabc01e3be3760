#pragma once
// The run's scene trace: "scene NAME at FRAME" for every scene start and
// "quit at FRAME" when the game quits, one line each, so that a scripted run
// can be checked from outside. FRAME is the number of the scene's first
// frame (Time::frameCount while it runs), or of the frame that quit.
#include <ostream>

#include "engine/core/System.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class SceneTrace : public engine::System {
 public:
  // `out` and `rt` must outlive the system.
  SceneTrace(engine::Runtime& rt, std::ostream& out) : rt_(rt), out_(out) {}

  void OnSceneLoaded() override;
  // Called once by the loop, whatever made the game quit.
  void Quit(long frame);

 private:
  engine::Runtime& rt_;
  std::ostream& out_;
};

}  // namespace tumbleberry
