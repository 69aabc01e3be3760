#pragma once
// A short camera punch-in: narrows the main camera for a moment and widens it
// again. One per match scene.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
}

namespace tumbleberry {

class Zoom : public engine::Component {
 public:
  static inline Zoom* instance = nullptr;

  // The camera's half-height (world units) when the scene starts.
  float defaultSize = 13.5f;
  // The zoomed half-height.
  float targetSize = 13.5f;

  // The camera zoomed: the one on this object, else the scene's main camera
  // (looked up again while none is found).
  engine::Ref<engine::Camera> cam;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Half-height to defaultSize / zoomScale over `duration` s of real time;
  // Reset after `resetDelay` s of game time.
  void ZoomTo(float zoomScale, float duration, float resetDelay);
  // Back to defaultSize and scale 1 over 0.02 s of real time.
  void Reset();

 private:
  void FindCamera();
  void AnimateTo(float size, float scale, float duration);
};

}  // namespace tumbleberry
