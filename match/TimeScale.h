#pragma once
// Hit-stops and slow motion: sets the game's time scale for a while and puts
// it back. One per match scene.
#include "engine/core/Component.h"

namespace tumbleberry {

class TimeScale : public engine::Component {
 public:
  static inline TimeScale* instance = nullptr;

  // The match is paused: a reset that comes due leaves the scale alone.
  bool gamePaused = false;

  void Awake() override;
  void OnDestroy() override;

  // Scale for `_duration` seconds, then Reset. The wait runs on real time for a
  // freeze (scale 0) and on game time otherwise. A freeze is refused while the
  // scale is not 1; a call with the same values as the running one keeps it.
  void SetTimeScale(float _scale, float _duration);
  // Time scale 1, unless the match is paused.
  void Reset();

  // The values of the running reset timer (0, 0 when none), for tests.
  float pendingScale() const { return pendingScale_; }
  float pendingDuration() const { return pendingDuration_; }

 private:
  float pendingScale_ = 0;
  float pendingDuration_ = 0;
};

}  // namespace tumbleberry
