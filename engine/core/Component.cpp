/*
 * Passes a component's timed calls and routines to the runtime's scheduler under its owning
 * object, not under the component itself. Components of one object therefore share call names, and
 * cancelling from one also cancels calls made by another. All of this goes through the owner set
 * in GameObject::Attach, so none of it works in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

bool Component::isActiveAndEnabled() const { return enabled && owner_->activeInHierarchy(); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn, Clock clock,
                       float repeat) {
  owner_->runtime().scheduler().Invoke(*owner_, name, delay, std::move(fn), clock, repeat);
}

void Component::CancelInvoke(const std::string& name) { owner_->runtime().scheduler().Cancel(*owner_, name); }

void Component::CancelInvoke() { owner_->runtime().scheduler().CancelAll(*owner_); }

bool Component::IsInvoking(const std::string& name) const {
  return owner_->runtime().scheduler().IsPending(*owner_, name);
}

void Component::StartRoutine(Routine routine) { owner_->runtime().scheduler().Start(*owner_, std::move(routine)); }

void Component::WakeUpdate() {
  // An awake component returns here, so repeated wakes never search the call list.
  if (!updateAsleep_) return;
  updateAsleep_ = false;
  owner_->runtime().RejoinUpdates(*this);
}

void Component::StopAllRoutines() { owner_->runtime().scheduler().StopAll(*owner_); }

}  // namespace engine
