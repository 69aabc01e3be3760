#pragma once
// The first component of type T on an object or, failing that, on its parents:
// colliders may sit on a child of the object that carries the behaviour.
#include "engine/core/GameObject.h"

namespace tumbleberry {

template <class T>
T* FindInParents(engine::GameObject* obj) {
  for (; obj; obj = obj->transform().parent())
    if (T* t = obj->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace tumbleberry
