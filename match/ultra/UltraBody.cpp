/*
 * Assembles a summon's collision parts on the given object; the kinematic body follows its set
 * velocity rather than forces, and the locked rotation keeps the box upright.
 */
#include "match/ultra/UltraBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tumbleberry {

engine::BoxCollider2D& AddTriggerBody(engine::GameObject& obj, engine::Vec2 size, bool moves) {
  if (moves) {
    auto& body = obj.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.SetFixedRotation(true);
  }
  auto& box = obj.AddComponent<engine::BoxCollider2D>();
  box.size = size;
  box.isTrigger = true;
  return box;
}

}  // namespace tumbleberry
