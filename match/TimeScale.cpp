#include "match/TimeScale.h"

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace tumbleberry {

void TimeScale::Awake() { engine::KeepFirstInstance(instance, *this, false); }

void TimeScale::OnDestroy() {
  engine::ReleaseInstance(instance, *this);
}

void TimeScale::SetTimeScale(float _scale, float _duration) {
  // A freeze never cuts into a slow motion or another freeze.
  if (_scale == 0 && engine::Time::timeScale() != 1) return;
  engine::Time::SetTimeScale(_scale);
  if (IsInvoking("Reset") && pendingScale_ == _scale && pendingDuration_ == _duration) return;
  CancelInvoke("Reset");
  pendingScale_ = _scale;
  pendingDuration_ = _duration;
  // At scale 0 game time stands, so the freeze is timed in real time.
  Invoke("Reset", _duration, [this] { Reset(); }, _scale == 0 ? engine::Clock::Real : engine::Clock::Game);
}

void TimeScale::Reset() {
  pendingScale_ = 0;
  pendingDuration_ = 0;
  if (!gamePaused) engine::Time::SetTimeScale(1);
}

}  // namespace tumbleberry
