#pragma once
// Objects of the match scene made from the scene's templates; a test or a
// tool that gave no template still gets a bare object with the component.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

namespace tumbleberry {

// An object from `pre`, or a bare one named `name` when the scene gave no template.
inline engine::GameObject* MakeObject(const engine::Template& pre, engine::Vec3 pos, const char* name) {
  if (pre) return pre.Instantiate(pos);
  engine::GameObject* o = engine::Runtime::Current().CreateObject(name);
  o->transform().SetPosition(pos);
  return o;
}

// The component T of a new object from `pre`, added when the template has none.
template <class T>
T* Make(const engine::Template& pre, engine::Vec3 pos, const char* name) {
  engine::GameObject* o = MakeObject(pre, pos, name);
  T* t = o->GetComponent<T>();
  return t ? t : &o->AddComponent<T>();
}

}  // namespace tumbleberry
