#pragma once
// A backdrop layer that shifts a share of the way the camera moves away from
// the backdrop's picture (and, on a device with an accelerometer, with the
// device's tilt), so near and far layers part when the camera zooms and shakes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace tumbleberry {

class Parallax : public engine::Component {
 public:
  // Default: the sprite renderer of the parent.
  engine::Ref<engine::SpriteRenderer> backgroundSprite;
  engine::Vec2 parallaxScale{0.25f, 0};
  float accelerometerScale = 0.5f;
  engine::Ref<engine::Camera> cam;
  engine::Vec3 startPosition{};
  engine::Vec3 acceleration{};
  engine::Vec3 velocity{};

  void Start() override;
  void Update() override;

 private:
  bool started_ = false;
};

}  // namespace tumbleberry
