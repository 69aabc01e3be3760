/*
 * Ties an object to its ancestors and to the runtime. Active and persistent state are worked out
 * by walking up the parents on each call, while switching an object or attaching a component tells
 * the runtime, which updates its call lists and pending starts.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string n)
    : name(std::move(n)), runtime_(runtime), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->transform_.parent())
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  runtime_.OnActivationChanged(this, active);
}

bool GameObject::isPersistent() const {
  for (const GameObject* o = this; o; o = o->transform_.parent())
    if (o->persistent_) return true;
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  c->transform_ = &transform_;
  c->ownerDestroyed_ = destroyed_;
  // The pointer stays valid through the move and any regrowth of the vector.
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // A cached nullptr may be wrong now that a component has joined.
  lookups_.clear();
  runtime_.AddPendingStart(this);
  // Runs last, so Awake can already look up and add components.
  raw->Awake();
}

}  // namespace engine
