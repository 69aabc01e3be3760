#pragma once
// Named delayed calls and routines, both owned by an object and dropped with it.
#include <cstdint>
#include <functional>
#include <limits>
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
  bool AnyCallDue() const;
  void RunDueCalls();
  void RunDueRoutines();
  // Erases the cancelled calls and those whose owner is gone.
  void DropFinishedCalls();
  bool Due(const Routine::promise_type& p) const;
  void Begin(Routine::promise_type& p) const;

  const TimeState& time_;
  std::vector<Call> calls_;
  // The earliest due time of the calls of each clock (Game, Real); it may be
  // a cancelled call's, so it is never later than the first call to run.
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  float earliest_[2] = {kNever, kNever};
  // A call was cancelled since the list was last tidied. (A call whose owner
  // is destroyed is cancelled with it.)
  bool dropped_ = false;
  std::vector<size_t> due_;  // RunDueCalls' working list
  std::vector<Running> routines_;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
