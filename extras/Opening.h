#pragma once
// The first scene after boot: loads the save record once per run and hands
// over to the title, or to the first-run language screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Runtime;
class AudioSource;
}

namespace tumbleberry {

class Opening : public engine::Component {
 public:
  bool isActive = false;
  std::string opSoundClip = "sounds/bgm/opening";

  void Awake() override;
  void Start() override;

  void LoadData();
  void ToTitle();
  void StopMusic();
  // The scene ToTitle goes to, from the save record.
  static const char* NextScene();

 private:
  engine::Ref<engine::AudioSource> opSound_;
};

// Builds the "Opening" scene.
void BuildOpeningScene(engine::Runtime& rt);

}  // namespace tumbleberry
