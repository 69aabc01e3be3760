#pragma once
// One run of the game over a window or headless: the loop behind the play
// command, also driven by tests through code, so a test's run is the
// player's run.
#include <functional>
#include <iostream>
#include <ostream>

#include "app/Options.h"

namespace engine {
class InputScript;
class Runtime;
}

namespace tumbleberry {

struct GameRunIo {
  const engine::InputScript* script = nullptr;  // played into the input when set
  std::ostream* trace = nullptr;                // scene trace lines, when set
  std::ostream* out = &std::cout;
  std::ostream* err = &std::cerr;
  // After every frame, for tests that look inside the running game.
  std::function<void(engine::Runtime&)> afterFrame;
};

// Runs the game as `o` says; returns the process exit status (2 for a
// command line the game cannot start with).
int RunGame(const CommandLine& o, const GameRunIo& io);

}  // namespace tumbleberry
