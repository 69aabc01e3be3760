#pragma once
// An object of a scene: name, tag, active flag, transform and components.
// Objects are created and destroyed through the Runtime; other code keeps
// Ref handles to them, never raw pointers across frames.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Runtime;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Runtime& runtime, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // The object's own flag, and whether it and every parent are active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Adds a component; its Awake runs at once. The object owns it.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // The first component of type T (or derived), nullptr when none.
  template <class T>
  T* GetComponent() const {
    // Components are only ever added, so an answer holds until the next one
    // comes; the per-frame code of a match asks the same few questions often.
    const std::type_info* key = &typeid(T);
    for (const auto& [type, found] : lookups_)
      if (type == key) return static_cast<T*>(found);
    T* first = nullptr;
    for (auto& c : components_)
      if ((first = dynamic_cast<T*>(c.get()))) break;
    lookups_.emplace_back(key, static_cast<void*>(first));
    return first;
  }
  // Searches this object, then its children depth-first.
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : transform_.children())
      if (auto* t = ch->template GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // True once Destroy was called; the object still exists until the frame ends.
  bool isDestroyed() const { return destroyed_; }
  // Kept across scene loads (and so are its children).
  bool isPersistent() const;
  Runtime& runtime() const { return runtime_; }
  // Unique for the run; never reused.
  uint64_t id() const { return id_; }

 private:
  friend class Runtime;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);

  Runtime& runtime_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's answers (a T*, whatever T is) since the last component came, by type.
  mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  // In the runtime's list of objects with components to start.
  bool pendingStart_ = false;
  // Has components to start but is inactive; switching it on wakes it.
  bool asleep_ = false;
  // Has components to start, all switched off: the runtime watches their
  // flags instead of looking the object over every frame.
  bool dormant_ = false;
  // Whether it was active in the hierarchy, as the runtime's call-list build
  // `activeMemoPass_` found: each parent is looked at once per build.
  uint64_t activeMemoPass_ = 0;
  bool activeMemo_ = false;
  // In the subtree of the runtime's call-list patch `patchPass_`.
  uint64_t patchPass_ = 0;
  uint64_t id_ = 0;
};

// A handle to an object that knows when the object is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* o) : obj_(o ? o->weak_from_this() : std::weak_ptr<GameObject>{}), raw_(o) {}  // NOLINT
  ObjectRef(GameObject& o) : obj_(o.weak_from_this()), raw_(&o) {}                                   // NOLINT
  // nullptr once the object has been destroyed (at the end of its frame).
  // Objects live and die on the main thread, so a live check is enough: no
  // lock is needed to keep the object alive while the caller uses it.
  GameObject* get() const { return obj_.expired() ? nullptr : raw_; }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return !obj_.expired(); }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<GameObject> obj_;
  GameObject* raw_ = nullptr;
};

// A handle to a component of type T; empty once its object is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c) : obj_(c ? &static_cast<Component*>(c)->gameObject() : nullptr), ptr_(c) {}  // NOLINT
  Ref(T& c) : Ref(&c) {}                                                               // NOLINT
  T* get() const { return obj_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return static_cast<bool>(obj_); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  GameObject* object() const { return obj_.get(); }

 private:
  ObjectRef obj_;
  T* ptr_ = nullptr;
};

}  // namespace engine
