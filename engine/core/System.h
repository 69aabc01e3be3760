#pragma once
// A platform service the runtime drives at fixed points of every frame
// (input polling, physics, drawing, audio). Systems are owned by the Runtime.

namespace engine {

class GameObject;

class System {
 public:
  virtual ~System() = default;
  // First thing in a frame: poll devices, advance input edges.
  virtual void BeginFrame() {}
  // In each fixed step, after every object's FixedUpdate: step physics, report contacts.
  virtual void FixedStep() {}
  // Last thing in a frame, after destruction: draw, mix audio.
  virtual void EndFrame() {}
  // An object is being destroyed (its components' OnDestroy already ran).
  virtual void OnObjectDestroyed(GameObject&) {}
  // The active scene was replaced; non-persistent objects are gone.
  virtual void OnSceneLoaded() {}
};

}  // namespace engine
