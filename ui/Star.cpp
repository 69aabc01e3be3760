/*
 * Lets a kinematic body carry the star at the velocity set once in Start, while Update only wraps
 * its position.
 */
#include "ui/Star.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace tumbleberry {

void Star::Start() {
  auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!body) body = &gameObject().AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetVelocity({-speed, 0});
}

void Star::Update() {
  engine::Vec3& p = gameObject().transform().localPosition;
  // Adding 96 keeps the overshoot, so -48.5 becomes 47.5.
  if (p.x <= -48) p.x += 96;
}

}  // namespace tumbleberry
