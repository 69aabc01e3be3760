#pragma once
// The runtime: owns every object, the clocks, the scheduler, tweens, scenes
// and the platform systems, and runs one frame at a time.
//
// One Runtime is current at a time (the app's, or a test's); static helpers
// such as Time, Random and Template reach it through Runtime::Current().
//
// The order of one frame (Frame):
//   1. the clocks advance (real time by the frame, game time by the frame
//      times the time scale) and the systems poll their input;
//   2. components created since the last frame get Start;
//   3. the fixed physics steps of 0.02 s game time that are due (none while
//      the time scale is 0, at most a few per frame): FixedUpdate, the Box2D
//      step, then the contacts recorded during it;
//   4. Update of every active component, over a copy of the list;
//   5. delayed calls and routines that are due, on their own clock;
//   6. tweens advance, on game or real time;
//   7. objects marked for destruction go, a scene load that is done swaps
//      the scene; then the systems end the frame (draw, sound).
//
// The engine is the lowest layer and includes no game header. Above it, each
// layer one library that may use only those below it (README.md, Layout):
// the model (data, input, persist, audio), ui, match, presentation (which
// draws the match through the match's own interfaces), screens and extras,
// and app on top.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"

namespace engine {

class Runtime {
 public:
  // Creates a runtime and makes it current. Game time starts at scale 1.
  Runtime();
  // Destroys every object (OnDestroy runs), then the systems; clears Current.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Most fixed steps one frame may run; the rest of the owed time is dropped so a
  // slow machine slows the game down instead of spiralling.
  static constexpr int kMaxFixedStepsPerFrame = 5;
  // Longest frame the clocks accept, in seconds (a stall reads as this).
  static constexpr float kMaxFrameTime = 1.f / 3.f;

  // Creates an active object at the scene root, or under `parent`.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Marks the object and its children for destruction at the end of the frame
  // (outside a frame: at the end of the next one, or of the scene build that
  // is running). Safe inside Awake, so a singleton copy can remove itself.
  void Destroy(GameObject* obj);
  // Destroys at once; only for code that owns the object and holds no
  // reference into it (teardown, tests).
  void DestroyImmediate(GameObject* obj);
  // Destroys the object after `delay` seconds of game time.
  void Destroy(GameObject* obj, float delay);
  // Keeps the object (with its children) across scene loads; re-parents it to the root.
  void DontDestroyOnLoad(GameObject* obj);

  // Lookup over live objects (not destroyed), in creation order.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (auto& o : objects_)
      if (!o->isDestroyed())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  std::vector<GameObject*> Objects() const;
  // Changes whenever an object is re-parented or destroyed, so code can keep
  // what it found by walking up parents until the next change.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Changes whenever an object is made, destroyed, switched on or off or moved.
  uint64_t activationVersion() const { return activationVersion_; }
  size_t objectCount() const { return objects_.size(); }

  // Runs one frame of `realDt` seconds, in the order above.
  void Frame(float realDt);
  bool inFrame() const { return inFrame_; }

  // Takes ownership of a system; systems run in the order they were added.
  template <class S>
  S& AddSystem(std::unique_ptr<S> s) {
    S& ref = *s;
    systems_.push_back(std::move(s));
    systemLookups_.clear();
    return ref;
  }
  // Asked for many times a frame (every animator, body and sound), so each
  // type's answer is kept until the systems change.
  template <class S>
  S* GetSystem() const {
    const std::type_info* type = &typeid(S);
    for (auto& [t, found] : systemLookups_)
      if (t == type) return static_cast<S*>(found);
    S* found = nullptr;
    for (auto& s : systems_)
      if ((found = dynamic_cast<S*>(s.get()))) break;
    systemLookups_.emplace_back(type, found);
    return found;
  }

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return *tweens_; }
  Scenes& scenes() { return scenes_; }

  // Asks the app loop to stop after this frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Scene teardown: destroys every object that is not persistent, at once.
  void DestroySceneObjects();
  // Tells the systems that a new scene was built.
  void NotifySceneLoaded();
  // Destroys every object marked by Destroy.
  void DestroyMarked();

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  void StartPending();
  void RunFixedSteps();
  // The components to call for one per-frame routine: started ones of active
  // objects that have not said they have nothing to do, in walk order. Kept
  // flat, so a walk touches only the components that do work.
  struct CallList {
    bool Component::*none;    // set by a component whose routine is the empty default
    bool Component::*asleep;  // set by a component that sleeps through this routine (or none)
    std::vector<Component*> components;
    bool built = false;  // at the first walk; kept up to date from then on
    uint64_t edits = 0;  // changes when components join or leave it
    bool stale = false;
  };
  // Calls `Call` on the list's components; the routine and its flag are fixed
  // at compile time, as the walk costs per component called.
  template <void (Component::*Call)(), bool Component::*None, bool Component::*Asleep>
  void ForEachActive(CallList& list);
  // A component woke from SleepUpdate: back into the Update walk in its place,
  // unless it never left it (or is not due in it: not started, its object off).
  void RejoinUpdates(Component& c);
  // Whether the list takes component `c` (its object active in the hierarchy).
  static bool Takes(const CallList& list, const Component& c) {
    return c.started_ && !(c.*list.none) && !(list.asleep && c.*list.asleep);
  }
  // Where a walk goes on after `c` once the list has changed under it: the
  // first component after it in walk order.
  size_t ResumeAfter(CallList& list, const Component* c);
  void BuildCallList(CallList& list);
  // Keeps a list up to date without a rebuild: a component that starts joins
  // it in walk order; a destroyed object's components leave it.
  // (A component already in the list, a woken sleeper that never left it, stays as it is.)
  void InsertStarted(CallList& list, Component* c);
  // Where `c` stands among its object's components.
  static size_t IndexOnObject(const Component* c);
  void DropObject(CallList& list, const GameObject* obj);
  static bool HasStartedComponent(const GameObject* obj);
  // `root` was switched on or off or moved: its subtree's components leave the
  // call lists and those now active join them again, in walk order: a walk
  // then calls what it would over lists built anew, for the cost of the subtree.
  void PatchCallLists(GameObject* root);
  bool ActiveThisPass(GameObject* obj);
  // An object got a component that has not started yet.
  void AddPendingStart(GameObject* obj);
  // The object's components still to start are all switched off; so is its
  // watch over them, when it joins the pending list again.
  void MakeDormant(GameObject* obj);
  void EndDormancy(GameObject* obj);
  // Dormant objects with a component switched on since join the pending list.
  void WakeSwitchedOn();
  // Something changed which objects are active: `obj` was switched on or off
  // or moved under another parent.
  void OnActivationChanged(GameObject* obj, bool mayWake);
  void DestroyNow(GameObject* obj);
  void MarkDestroyed(GameObject* obj);

  TimeState time_;
  Scheduler scheduler_;
  std::unique_ptr<Tweens> tweens_;
  Scenes scenes_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<ObjectRef> toDestroy_;
  std::vector<GameObject*> wakeStack_;  // OnActivationChanged's, reused
  uint64_t activationVersion_ = 0;
  uint64_t hierarchyVersion_ = 0;
  uint64_t buildPass_ = 0;  // BuildCallList's, for ActiveThisPass
  // PatchCallLists' pass count and working lists, kept so it allocates nothing.
  uint64_t patchPass_ = 0;
  std::vector<GameObject*> patchActive_;
  std::vector<std::pair<GameObject*, bool>> patchStack_;
  CallList fixedUpdates_{&Component::noFixedUpdate_, nullptr, {}};
  CallList updates_{&Component::noUpdate_, &Component::updateAsleep_, {}};
  // Objects with components still to start. An inactive one leaves the list
  // (asleep) until it or a parent is switched on or it is moved.
  std::vector<GameObject*> pendingStart_;
  // Components still to start whose objects have nothing else to start, with
  // those objects; `enabled` is a plain field, so StartPending reads these
  // flags each frame instead of looking every waiting object over (minions
  // wait so with a component switched off).
  struct Dormant {
    GameObject* object;
    Component* component;
  };
  std::vector<Dormant> dormant_;
  // StartPending's working list, kept so that a frame's pass costs no
  // allocation; only one pass at a time.
  std::vector<GameObject*> startBatch_;
  bool startingPending_ = false;
  std::vector<std::unique_ptr<System>> systems_;
  mutable std::vector<std::pair<const std::type_info*, System*>> systemLookups_;
  uint64_t nextId_ = 1;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
