/*
 * Keeps played time by moving the start past each pause: start 0, paused from 3 to 5, gives 5 at
 * time 7.
 */
#include "engine/audio/PlayTimer.h"

namespace engine {

void PlayTimer::Pause(float now) {
  if (paused_) return;
  paused_ = true;
  pausedAt_ = now;
}

void PlayTimer::Resume(float now) {
  if (!paused_) return;
  paused_ = false;
  start_ += now - pausedAt_;
}

float PlayTimer::Played(float now) const { return (paused_ ? pausedAt_ : now) - start_; }

}  // namespace engine
