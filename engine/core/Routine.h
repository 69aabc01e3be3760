#pragma once
// Routines: member functions written as C++20 coroutines that wait a number of
// frames or seconds between steps.
//
//   engine::Routine Gameplay::CountDown() {
//     co_await engine::WaitSeconds(1.0f);               // game time
//     co_await engine::WaitSeconds(0.5f, Clock::Real);  // real time
//     co_await engine::WaitFrames(1);
//     co_await engine::WaitUntil([this] { return ready; });
//   }
//   StartRoutine(CountDown());
//
// A routine is owned by the object that started it and ends with it. Never
// write a routine as a lambda with captures: the captures die before the
// routine resumes.
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/Clock.h"

namespace engine {

struct WaitCondition {
  enum Kind { None, Frames, Seconds, Until } kind = None;
  long frames = 0;
  float seconds = 0;
  Clock clock = Clock::Game;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    // Set by the scheduler when the wait starts.
    long startFrame = 0;
    float startTime = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// The awaitable behind the Wait helpers: records what the routine waits for.
struct WaitAwaiter {
  WaitCondition cond;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resume after n rendered frames (n = 1: the next frame).
inline WaitAwaiter WaitFrames(long n) { return {{WaitCondition::Frames, n, 0, Clock::Game, {}}}; }
// Resume once `seconds` have passed on `clock`.
inline WaitAwaiter WaitSeconds(float seconds, Clock clock = Clock::Game) {
  return {{WaitCondition::Seconds, 0, seconds, clock, {}}};
}
// Resume in the first frame in which `pred` returns true (checked once per frame).
inline WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return {{WaitCondition::Until, 0, 0, Clock::Game, std::move(pred)}};
}

}  // namespace engine
