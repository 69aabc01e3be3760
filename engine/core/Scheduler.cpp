#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

float Scheduler::Now(Clock c) const {
  if (c == Clock::Real) return time_.unscaledTime;
  return time_.inFixedStep ? time_.fixedTime : time_.time;
}

void Scheduler::Invoke(GameObject& owner, const std::string& name, float delay, std::function<void()> fn,
                       Clock clock, float repeat) {
  const float due = Now(clock) + std::max(0.f, delay);
  calls_.push_back({ObjectRef(owner), &owner, name, due, clock, repeat, nextOrder_++, std::move(fn)});
  float& earliest = earliest_[static_cast<int>(clock)];
  earliest = std::min(earliest, due);
}

void Scheduler::Cancel(const GameObject& owner, const std::string& name) {
  for (auto& c : calls_)
    if (c.ownerKey == &owner && c.name == name) {
      c.cancelled = true;
      dropped_ = true;
    }
}

void Scheduler::CancelAll(const GameObject& owner) {
  for (auto& c : calls_)
    if (c.ownerKey == &owner) {
      c.cancelled = true;
      dropped_ = true;
    }
}

bool Scheduler::AnyCallDue() const {
  return earliest_[0] <= Now(Clock::Game) + 1e-6f || earliest_[1] <= Now(Clock::Real) + 1e-6f;
}

void Scheduler::DropFinishedCalls() {
  // Calls run by due time, then by the order they were asked for, wherever they
  // sit in the list: the last one fills each gap instead of all moving up.
  for (size_t i = 0; i < calls_.size();) {
    if (!calls_[i].cancelled && calls_[i].owner) {
      ++i;
      continue;
    }
    if (i + 1 != calls_.size()) calls_[i] = std::move(calls_.back());
    calls_.pop_back();
  }
  dropped_ = false;
}

bool Scheduler::IsPending(const GameObject& owner, const std::string& name) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.ownerKey == &owner && c.name == name) return true;
  return false;
}

void Scheduler::Begin(Routine::promise_type& p) const {
  p.startFrame = time_.frameCount;
  p.startTime = Now(p.wait.clock);
}

bool Scheduler::Due(const Routine::promise_type& p) const {
  switch (p.wait.kind) {
    case WaitCondition::None:
      return true;
    case WaitCondition::Frames:
      return time_.frameCount - p.startFrame >= p.wait.frames;
    case WaitCondition::Seconds:
      return Now(p.wait.clock) - p.startTime >= p.wait.seconds - 1e-6f;
    case WaitCondition::Until:
      return !p.wait.until || p.wait.until();
  }
  return true;
}

void Scheduler::Start(GameObject& owner, Routine routine) {
  if (routine.done()) return;
  routines_.push_back({ObjectRef(owner), &owner, std::move(routine)});
  // Runs to its first wait at once, like a plain call would.
  Routine::Handle h = routines_.back().routine.handle();
  h.resume();
  if (!h.done()) Begin(h.promise());
}

void Scheduler::StopAll(const GameObject& owner) {
  for (auto& r : routines_)
    if (r.ownerKey == &owner) r.stopped = true;
}

void Scheduler::RunDue() {
  // Most frames nothing is due: the earliest due time of each clock says so
  // without a look at every call.
  if (AnyCallDue())
    RunDueCalls();
  else if (dropped_)
    DropFinishedCalls();
  RunDueRoutines();
}

void Scheduler::RunDueCalls() {
  // Due ones in due order; calls added meanwhile wait for the next frame.
  std::vector<size_t>& due = due_;
  due.clear();
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (!c.cancelled && c.due <= Now(c.clock) + 1e-6f) due.push_back(i);
  }
  std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
    if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
    return calls_[a].order < calls_[b].order;
  });
  for (size_t i : due) {
    if (calls_[i].cancelled || !calls_[i].owner) {
      calls_[i].cancelled = true;
      continue;
    }
    std::function<void()> fn = calls_[i].fn;  // the call may add calls and grow the list
    if (calls_[i].repeat > 0)
      calls_[i].due += calls_[i].repeat;
    else
      calls_[i].cancelled = true;
    fn();
  }
  DropFinishedCalls();
  earliest_[0] = earliest_[1] = kNever;
  for (const Call& c : calls_) {
    float& earliest = earliest_[static_cast<int>(c.clock)];
    earliest = std::min(earliest, c.due);
  }
}

void Scheduler::RunDueRoutines() {
  // Resume those whose wait is over; routines started meanwhile run next frame.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].stopped || !routines_[i].owner) {
      routines_[i].stopped = true;
      continue;
    }
    GameObject* owner = routines_[i].owner.get();
    if (!owner->activeInHierarchy()) continue;
    Routine::Handle h = routines_[i].routine.handle();
    if (h.done()) continue;
    if (!Due(h.promise())) continue;
    h.resume();
    if (!h.done()) Begin(h.promise());
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const Running& r) { return r.stopped || !r.owner || r.routine.done(); }),
                  routines_.end());
}

void Scheduler::Clear() {
  calls_.clear();
  earliest_[0] = earliest_[1] = kNever;
  dropped_ = false;
  routines_.clear();
}

}  // namespace engine
