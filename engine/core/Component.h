#pragma once
// Behaviour attached to a GameObject. The runtime calls the routines below;
// a component overrides the ones it needs.
#include <functional>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

class GameObject;
class Transform;
class Routine;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Right after the component is added to its object.
  virtual void Awake() {}
  // Once, at the start of the first frame the component lives through (after a
  // scene load: when the new scene starts).
  virtual void Start() {}
  // Every rendered frame while the object is active and the component enabled.
  // (The empty defaults tell the runtime to stop calling them: most components
  // of a scene have no per-frame work.)
  virtual void Update() { noUpdate_ = true; }
  // Every fixed physics step (0.02 s of game time) under the same conditions.
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  // Once, when the object is destroyed at the end of a frame (or with its scene).
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *owner_; }
  // Its object's isDestroyed(), read from the component itself.
  bool ownerDestroyed() const { return ownerDestroyed_; }
  // Kept from when the component joined its object: game code asks for it all the time.
  Transform& transform() const { return *transform_; }
  bool enabled = true;
  // True when the object is active in the hierarchy and this component enabled.
  bool isActiveAndEnabled() const;

  // Named delayed call of this object: `fn` runs after `delay` seconds on `clock`.
  // With repeat > 0 it runs again every `repeat` seconds until cancelled.
  void Invoke(const std::string& name, float delay, std::function<void()> fn,
              Clock clock = Clock::Game, float repeat = 0);
  // Cancels every pending call of this object with that name.
  void CancelInvoke(const std::string& name);
  // Cancels every pending call of this object.
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  // Starts a routine owned by this object; it stops when the object is destroyed.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // For a component whose Update has nothing to do for a while (an idle
  // emitter): the frame's walk leaves it out from its next pass, instead of
  // calling it every frame for nothing. WakeUpdate puts it back in its place
  // in the walk order, so it is called again in the walk under way when that
  // has not passed it yet, as if it had never slept.
  void SleepUpdate() { updateAsleep_ = true; }
  void WakeUpdate();
  bool updateAsleep() const { return updateAsleep_; }

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // its owner's, which lives as long as the component
  bool started_ = false;
  bool noUpdate_ = false;
  bool noFixedUpdate_ = false;
  bool updateAsleep_ = false;
  // Its object's destroyed flag, kept beside the flags above so that the
  // per-frame walks read one cache line per component, not two.
  bool ownerDestroyed_ = false;
};

}  // namespace engine
