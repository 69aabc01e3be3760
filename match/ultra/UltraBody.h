#pragma once
// The physics of a summoned ultra object: a trigger box, on a kinematic body
// when the object travels. Summons overlap balls and fighters; nothing bounces off them.
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace tumbleberry {

// Adds the body (when `moves`) and a trigger box of `size` world units; returns the box.
engine::BoxCollider2D& AddTriggerBody(engine::GameObject& obj, engine::Vec2 size, bool moves);

}  // namespace tumbleberry
