#pragma once
// The cover between scenes: Close slides it in from the right and loads the
// next scene behind it; the next screen's Open slides it out to the left.
// Kept for the whole run. Also runs the idle timer of trade-show builds.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
struct SceneLoad;
}

namespace tumbleberry {

class ScreenTransititon : public engine::Component {
 public:
  static constexpr int NORMAL = 0;
  static constexpr int HOWTO = 1;
  static constexpr float WAITTIME = 30.f;
  // World x of the cover when it enters, and when it has left.
  static constexpr float COVERX = 76.8f;
  static constexpr float MOVETIME = 1.2f;
  static constexpr float CAPTIONDELAY = 1.f;
  static constexpr float CAPTIONFADE = 0.2f;

  static inline ScreenTransititon* instance = nullptr;

  // The loading mascot, made from `minionPre` when it is set; the transition
  // knows nothing of what it is, so whoever hands in the template also hands
  // in `dressMascot`, which gives it one of its ten looks (0 to 9) per close.
  engine::Template minionPre;
  std::function<void(engine::GameObject& mascot, int look)> dressMascot;
  engine::ObjectRef minion;
  // The cover that slides over the screen (this object when none is given).
  engine::ObjectRef cover;
  // The how-to-play board, shown only for HOWTO.
  engine::ObjectRef coverBlack;
  // The cover's full-screen picture: hidden while the scene shows, so its
  // textures are released like any other picture out of use.
  engine::ObjectRef face;
  // The sharp cover picture, and a soft one of a quarter of the pixels
  // under it. The soft one alone slides in, while the old scene's pictures
  // are all still held; the sharp one shows once the cover is in and has
  // hidden them, and alone slides out.
  engine::ObjectRef sharpFace;
  engine::ObjectRef softFace;
  engine::ObjectRef loadingText;
  engine::ObjectRef anykeyText;
  int type = NORMAL;
  float timer = WAITTIME;
  // True from Close until the next Open.
  bool isClosed = false;
  // The scene the last Close asked for.
  std::string pendingScene;

  void Awake() override;
  // Makes the mascot from `minionPre` (once) and puts the mascot and the
  // captions in place, transparent until a close; Awake calls it, and so does
  // whoever hands in the pictures after Awake.
  void Dress();
  void OnDestroy() override;
  void Update() override;

  // Covers the screen after `delay` s (real time) and loads `scene`.
  void Close(const std::string& scene, float delay, int _type = NORMAL);
  void Open();
  // The match waits for a key: the press-a-key caption replaces the loading one.
  void WaitAnyKey();
  void ResetTimer() { timer = WAITTIME; }
  // When the cover is in: starts the load.
  void OpenScene(const std::string& scene);
  engine::Routine AsyncLoad(std::string scene);

 private:
  engine::GameObject* Cover();
  std::shared_ptr<engine::SceneLoad> load_;
};

}  // namespace tumbleberry
