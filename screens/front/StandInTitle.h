#pragma once
// The front screen shown for menu scenes this build does not have yet: the
// logo, the title prompt and the menu music; any key starts a match against
// the computer (after the how-to-play board in show builds), Escape leaves the game.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Runtime;
}

namespace tumbleberry {

class StandInTitle : public engine::Component {
 public:
  // Puts the next match into GameData and returns the scene to load; set by the app.
  static inline std::function<bool()> prepareMatch;

  void Start() override;
  void Update() override;

 private:
  bool leaving_ = false;
  float blink_ = 0;
};

// The camera and a canvas with the logo, shared by the opening cover; returns the canvas.
engine::GameObject* BuildLogoCanvas(engine::Runtime& rt);

// Builds the stand-in screen.
void BuildStandInTitle(engine::Runtime& rt);

}  // namespace tumbleberry
