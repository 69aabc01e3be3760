#pragma once
// The closing screen of a trade-show match: a thank-you picture and voice
// line; any key, button or tap hands the booth back to the title.
#include "ui/Screen.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class Thanks : public Screen {
 public:
  static constexpr float VOICEDELAY = 1;
  static constexpr float ACTIVATEDELAY = 1.4f;
  static constexpr int VOICE = 3;

  void Awake() override;
  void Start() override;
  void Update() override;
};

// Builds the "Thanks" scene.
void BuildThanksScene(engine::Runtime& rt);

}  // namespace tumbleberry
