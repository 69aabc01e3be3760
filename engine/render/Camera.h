#pragma once
// The orthographic camera: it looks at its transform's position and shows
// `orthographicSize` world units above and below it across the 16:9 view.
// Shaking or zooming is done by tweening its transform and size.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace engine {

struct Letterbox;

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 13.5f;  // half-height of the view, world units
  Color backgroundColor{0, 0, 0, 1};

  // The camera of the scene: the first live, active one tagged "MainCamera",
  // else the first live, active one; nullptr when there is none.
  static Camera* main();

  // World units -> view pixels (1920 x 1080, y down), for this frame's transform.
  Affine2 WorldToView() const;
  // The mapping used when the scene has no camera.
  static Affine2 DefaultWorldToView();
  Vec2 WorldToViewPoint(Vec3 world) const;
  Vec3 ViewToWorldPoint(Vec2 view) const;
  // Window pixels, through the window's letterbox.
  Vec2 WorldToScreenPoint(Vec3 world, const Letterbox& box) const;
  Vec3 ScreenToWorldPoint(Vec2 window, const Letterbox& box) const;
};

}  // namespace engine
