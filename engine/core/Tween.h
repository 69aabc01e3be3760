#pragma once
// A handle to one running tween. Handles are cheap to copy and never own the
// tween: once it has finished or been killed every call is a no-op.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Ease.h"

namespace engine {

class GameObject;
class TweenState;

// How a looping tween starts its next loop: from the start again, or by
// playing back the way it came (each direction counts as one loop).
enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}

  // Seconds to wait before starting; the start value is read when it ends.
  // Set before the tween starts (and before adding it to a sequence).
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Number of plays; -1 loops for ever (inside a sequence: once).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is taken as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // The clock this tween follows; a tween inside a sequence follows the sequence's.
  Tween& SetClock(Clock clock);
  // Same as SetClock: true for real time, false for game time.
  Tween& SetUpdate(bool realTime) { return SetClock(realTime ? Clock::Real : Clock::Game); }
  // Label for Tweens::Kill(id).
  Tween& SetId(std::string id);
  // Ties the tween to an object: it is dropped with it and found by the
  // per-object controls. Makers set it already; a sequence takes the first
  // target added to it unless given one.
  Tween& SetTarget(GameObject* target);
  // Runs once, after the final value has been applied. May create or kill tweens.
  Tween& OnComplete(std::function<void()> fn);
  // Runs after every update in which the tween applied a value.
  Tween& OnUpdate(std::function<void()> fn);

  // Stops the tween; with `complete` it first jumps to its end value and
  // runs OnComplete. Tweens inside a sequence are controlled by the sequence.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Jumps to the end value, runs OnComplete and ends the tween. An endless
  // tween ends at the end of its current loop.
  void Complete();

  // Not finished and not killed.
  bool IsActive() const;
  // Active and not paused (its delay counts as playing).
  bool IsPlaying() const;
  // Seconds played since the delay ended, over every loop so far.
  float Elapsed() const;

  // Same tween (handles to gone tweens compare by the tween they pointed at).
  bool operator==(const Tween& o) const {
    return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
  }

 protected:
  friend class TweenSequence;
  // The state while the tween is still running (not finished, not killed).
  std::shared_ptr<TweenState> Lock() const;
  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
