#pragma once
// A timeline of tweens that plays as one tween (delay, loops, pause, kill and
// callbacks apply to the whole). Build it right after making it: additions
// are ignored once it has started. A child's own delay shifts it within the
// timeline, its loops repeat inside its slot, and its clock is the sequence's.
#include <functional>
#include <memory>

#include "engine/core/Tween.h"

namespace engine {

class Tweens;

class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  TweenSequence(const std::shared_ptr<TweenState>& state, Tweens& owner) : Tween(state), owner_(&owner) {}

  // Adds `t` at the end of the timeline. `t` leaves the free tweens: the
  // sequence drives it from now on.
  TweenSequence& Append(Tween t);
  // Adds `seconds` of nothing at the end.
  TweenSequence& AppendInterval(float seconds);
  // Starts `t` together with the last appended or inserted tween.
  TweenSequence& Join(Tween t);
  // Places `t` at `at` seconds of the timeline, which grows to fit it.
  TweenSequence& Insert(float at, Tween t);
  // Runs `fn` when the timeline reaches its end as it is now, or `at` seconds.
  TweenSequence& AppendCallback(std::function<void()> fn);
  TweenSequence& InsertCallback(float at, std::function<void()> fn);

  // Seconds of one pass through the timeline.
  float Duration() const;

 private:
  void Place(double at, Tween t);
  void PlaceCallback(double at, std::function<void()> fn);
  Tweens* owner_ = nullptr;
};

}  // namespace engine
