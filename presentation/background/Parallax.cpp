/*
 * Shifts a layer against the camera to suggest depth, and adds device tilt when there is a
 * reading. Start stores the rest position, and each Update works out the whole offset from it, so
 * errors do not build up.
 */
#include "presentation/background/Parallax.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace tumbleberry {
namespace {

constexpr float kSmoothTime = 0.1f;
constexpr float kTilt = 45 * engine::kDeg2Rad;

// Critically damped approach of `current` to `target` (the usual smooth-damp spring).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x): with smoothTime 0.1 and dt 0.05, omega is 20, x is 1 and decay is about
  // 0.368. A dt of 0 gives back current unchanged.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

void Parallax::Start() {
  startPosition = transform().localPosition;
  started_ = true;
  if (!backgroundSprite)
    if (engine::GameObject* p = transform().parent()) backgroundSprite = p->GetComponent<engine::SpriteRenderer>();
}

void Parallax::Update() {
  engine::SpriteRenderer* sr = backgroundSprite.get();
  if (!started_ || !sr) return;
  engine::Camera* c = cam ? cam.get() : engine::Camera::main();
  engine::Vec3 camPos = c ? c->transform().position() : engine::Vec3{};
  engine::Vec2 centre = sr->bounds().center();
  // With a scale of 0.04, the centre at 0 and the camera at x = 5, the layer shifts by -0.2.
  engine::Vec3 offset{parallaxScale.x * (centre.x - camPos.x), parallaxScale.y * (centre.y - camPos.y), 0};
  if (engine::Input::HasCurrent()) {
    engine::Vec3 reading = engine::Input::Current().acceleration();
    // An all-zero reading counts as no reading: the tilt is left out and the smoothed state stays
    // as it was.
    if (reading.x != 0 || reading.y != 0 || reading.z != 0) {
      // Unscaled time keeps the tilt responding while game time is slowed or stopped.
      float dt = engine::Time::unscaledDeltaTime();
      acceleration.x = SmoothDamp(acceleration.x, reading.x, velocity.x, kSmoothTime, dt);
      acceleration.y = SmoothDamp(acceleration.y, reading.y, velocity.y, kSmoothTime, dt);
      acceleration.z = SmoothDamp(acceleration.z, reading.z, velocity.z, kSmoothTime, dt);
      // The device is held tilted towards the player: turn the reading by 45 degrees about x.
      engine::Vec3 tilted{acceleration.x, acceleration.y * std::cos(kTilt) - acceleration.z * std::sin(kTilt),
                          acceleration.y * std::sin(kTilt) + acceleration.z * std::cos(kTilt)};
      // The larger of the two scales serves all three axes.
      float k = accelerometerScale * std::max(parallaxScale.x, parallaxScale.y);
      offset = offset + tilted * k;
    }
  }
  transform().localPosition = startPosition + offset;
}

}  // namespace tumbleberry
