#pragma once
// Named delayed calls and routines, both owned by an object and dropped with it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

struct TimeState;

class Scheduler {
 public:
  explicit Scheduler(const TimeState& time) : time_(time) {}

  // Runs `fn` after `delay` seconds of `clock`; repeat > 0 runs it again every
  // `repeat` seconds until cancelled. The call belongs to `owner` and is dropped
  // when the owner is destroyed.
  void Invoke(GameObject& owner, const std::string& name, float delay, std::function<void()> fn,
              Clock clock = Clock::Game, float repeat = 0);
  // Drops every pending call of `owner` with that name.
  void Cancel(const GameObject& owner, const std::string& name);
  // Drops every pending call of `owner`.
  void CancelAll(const GameObject& owner);
  bool IsPending(const GameObject& owner, const std::string& name) const;

  // Runs the routine until its first wait; it then resumes when its wait is over.
  void Start(GameObject& owner, Routine routine);
  void StopAll(const GameObject& owner);

  // Runs the calls and routine steps that are due, in due order (then in the
  // order they were asked for). Called once per frame by the runtime.
  void RunDue();
  // Forgets everything (scene teardown of the whole runtime).
  void Clear();
  size_t pendingCalls() const { return calls_.size(); }
  size_t runningRoutines() const { return routines_.size(); }

 private:
  struct Call {
    ObjectRef owner;
    const GameObject* ownerKey;
    std::string name;
    float due;
    Clock clock;
    float repeat;
    uint64_t order;
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct Running {
    ObjectRef owner;
    const GameObject* ownerKey;
    Routine routine;
    bool stopped = false;
  };
  float Now(Clock c) const;
  bool Due(const Routine::promise_type& p) const;
  void Begin(Routine::promise_type& p) const;

  const TimeState& time_;
  std::vector<Call> calls_;
  std::vector<Running> routines_;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
