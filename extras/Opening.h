#pragma once
// The first scene after boot: loads the save record once per run and hands
// over to the title, or to the first-run language screen.
#include "engine/core/Component.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class Opening : public engine::Component {
 public:
  bool isActive = false;

  void Awake() override;
  void Start() override;

  void LoadData();
  void ToTitle();
  // The scene ToTitle goes to, from the save record.
  static const char* NextScene();
};

// Builds the "Opening" scene.
void BuildOpeningScene(engine::Runtime& rt);

}  // namespace tumbleberry
