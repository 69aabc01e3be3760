/*
 * Drifts an object left and wraps it round to the right once it has left the view, moved by its
 * Rigidbody2D when it has one and by Update otherwise.
 */
#include "presentation/background/Moon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/background/Background.h"

namespace tumbleberry {

void Moon::Start() {
  auto* sr = gameObject().GetComponent<engine::SpriteRenderer>();
  float half = sr ? sr->LocalSize().x * 0.5f * transform().lossyScale().x : 0;
  // With a half width of 2 the limit is -26, so a centred sprite jumps to +26 while wholly outside
  // the 48-unit screen.
  limitX = -(half + 24);
  transform().localPosition.x = engine::Random::Range(-24.f, 24.f);
  if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({-speed, 0});
}

void Moon::Update() {
  // Without a physics body the moon moves itself, and stands still in a pause.
  if (!gameObject().GetComponent<engine::Rigidbody2D>() &&
      !(Background::instance && Background::instance->gamePaused))
    transform().localPosition.x -= speed * engine::Time::deltaTime();
  if (transform().localPosition.x < limitX) transform().localPosition.x = -limitX;
}

}  // namespace tumbleberry
