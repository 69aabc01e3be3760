#pragma once
// The rule every manager of the game follows: the first instance stays for
// the whole run, a copy that a later scene brings along removes itself.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

// Call from Awake. Returns true when `self` became (or already was) the
// instance, which is then kept across scene loads; false when another
// instance exists, in which case self's object is destroyed at frame end.
template <class T>
bool KeepFirstInstance(T*& instance, T& self, bool persistent = true) {
  GameObject& obj = self.gameObject();
  if (instance && instance != &self) {
    obj.runtime().Destroy(&obj);
    return false;
  }
  instance = &self;
  if (persistent) obj.runtime().DontDestroyOnLoad(&obj);
  return true;
}

// Call from OnDestroy: clears the instance only when it is this object.
template <class T>
void ReleaseInstance(T*& instance, T& self) {
  if (instance == &self) instance = nullptr;
}

}  // namespace engine
