/*
 * Narrows the camera's view and later widens it again. ZoomTo starts the tweens and a timer whose
 * Reset runs them back. The tweens use real time, so they move even while the game is frozen, but
 * the wait before Reset uses game time and stretches with it.
 */
#include "match/Zoom.h"

#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"

namespace tumbleberry {
namespace {

constexpr float kResetTime = 0.02f;
// Only the zoom's own tweens are replaced: the camera also carries others
// (the ball's wall-hit shake) that must run to their end.
constexpr const char* kZoomTweenId = "ZoomCamera";

}  // namespace

void Zoom::Awake() {
  if (!engine::KeepFirstInstance(instance, *this, false)) return;
  FindCamera();
}

// Tries again in case no camera was found during Awake.
void Zoom::Start() { FindCamera(); }

void Zoom::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void Zoom::FindCamera() {
  // Keeps the first camera found, so defaultSize is not overwritten with a zoomed size.
  if (cam) return;
  engine::Camera* c = gameObject().GetComponent<engine::Camera>();
  if (!c) c = engine::Camera::main();
  if (!c) return;
  cam = c;
  defaultSize = c->orthographicSize;
  targetSize = defaultSize;
}

void Zoom::AnimateTo(float size, float scale, float duration) {
  FindCamera();
  engine::Camera* c = cam.get();
  if (!c) return;
  auto& tweens = gameObject().runtime().tweens();
  engine::GameObject* camObj = &c->gameObject();
  // Stops a zoom still under way, which would pull against the new one.
  tweens.Kill(kZoomTweenId);
  tweens.Float(c->orthographicSize, size, duration, [c](float v) { c->orthographicSize = v; }, camObj)
      .SetClock(engine::Clock::Real)
      .SetId(kZoomTweenId);
  tweens.Scale(camObj, engine::Vec3{scale, scale, 1}, duration).SetClock(engine::Clock::Real).SetId(kZoomTweenId);
}

void Zoom::ZoomTo(float zoomScale, float duration, float resetDelay) {
  // With a default of 13.5, a zoomScale of 1.5 gives a half-height of 9 and an object scale of
  // about 0.667.
  targetSize = defaultSize / zoomScale;
  AnimateTo(targetSize, 1.f / zoomScale, duration);
  // An earlier zoom's timer would otherwise end this one too soon.
  CancelInvoke("Reset");
  Invoke("Reset", resetDelay, [this] { Reset(); }, engine::Clock::Game);
}

void Zoom::Reset() { AnimateTo(defaultSize, 1.f, kResetTime); }

}  // namespace tumbleberry
