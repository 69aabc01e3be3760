/*
 * Creates the object in the current runtime, then sets its world position before the build runs on
 * it.
 */
#include "engine/core/Template.h"

#include "engine/core/Runtime.h"

namespace engine {

GameObject* Template::Instantiate(Vec3 position, GameObject* parent) const {
  GameObject* obj = Runtime::Current().CreateObject(name_, parent);
  obj->transform().SetPosition(position);
  if (build_) build_(*obj);
  return obj;
}

}  // namespace engine
