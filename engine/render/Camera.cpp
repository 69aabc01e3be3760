/*
 * Converts points between world units, view pixels and window pixels, and picks the camera a scene
 * is seen through. Each camera adds itself to a shared list when built and removes itself when
 * destroyed, and main() searches that list in creation order.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {

std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> all;
  return all;
}

Affine2 Mapping(Vec2 center, float halfHeight) {
  float s = halfHeight > 0 ? kViewHeight / (2 * halfHeight) : 0;
  // With a half-height of 13.5 the scale is 1080 / 27 = 40, so for a camera at the origin world
  // (1, 1) lands on view (1000, 500). The negative y scale turns y-up into y-down.
  return {s, 0, 0, -s, kViewWidth * 0.5f - center.x * s, kViewHeight * 0.5f + center.y * s};
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
  auto& all = Cameras();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::main() {
  Camera* first = nullptr;
  const Runtime* rt = Runtime::HasCurrent() ? &Runtime::Current() : nullptr;
  for (Camera* c : Cameras()) {
    if (&c->gameObject().runtime() != rt || c->gameObject().isDestroyed() || !c->isActiveAndEnabled()) continue;
    if (c->gameObject().tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

Affine2 Camera::WorldToView() const { return Mapping(transform().position().xy(), orthographicSize); }

Affine2 Camera::DefaultWorldToView() { return Mapping({0, 0}, kViewWorldHeight * 0.5f); }

Vec2 Camera::WorldToViewPoint(Vec3 world) const { return WorldToView().Apply(world.xy()); }

Vec3 Camera::ViewToWorldPoint(Vec2 view) const {
  Vec2 c = transform().position().xy();
  // Inverts Mapping; a size of zero or less has no inverse, so every view point then gives the
  // camera's centre.
  float s = orthographicSize > 0 ? 2 * orthographicSize / kViewHeight : 0;
  return {c.x + (view.x - kViewWidth * 0.5f) * s, c.y - (view.y - kViewHeight * 0.5f) * s, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, const Letterbox& box) const {
  return box.ViewToWindow(WorldToViewPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec2 window, const Letterbox& box) const {
  return ViewToWorldPoint(box.WindowToView(window));
}

}  // namespace engine
