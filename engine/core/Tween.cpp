/*
 * Passes handle calls on to the shared TweenState, going through Lock so that an empty handle or
 * one whose tween has ended does nothing. Setters store their setting in the state and return the
 * handle for chaining; playback itself happens in TweenState.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/TweenState.h"

namespace engine {

// The weak pointer can still lock after the tween has ended, so Alive is asked as well; for a
// nested tween that includes its sequence.
std::shared_ptr<TweenState> Tween::Lock() const {
  auto s = state_.lock();
  return s && s->Alive() ? s : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = Lock()) s->delay = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Lock()) s->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto s = Lock()) {
    // Zero plays would be a tween that never shows; an endless child would
    // never let its sequence move on.
    if (loops == 0) loops = 1;
    // Any negative count, such as -5, becomes -1 on a free tween and 1 on a nested one.
    if (loops < 0) loops = s->nested ? 1 : -1;
    s->loops = loops;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto s = Lock()) s->relative = relative;
  return *this;
}

Tween& Tween::SetClock(Clock clock) {
  if (auto s = Lock()) s->clock = clock;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (auto s = Lock()) s->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(GameObject* target) {
  // The state's own setter also stores the object's id, which lets it tell a destroyed target from
  // no target.
  if (auto s = Lock()) s->SetTarget(target);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto s = Lock()) s->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto s = Lock()) s->onUpdate = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  auto s = Lock();
  if (!s || s->nested) return;
  if (complete)
    s->CompleteNow();
  else
    s->killed = true;
}

void Tween::Pause() {
  if (auto s = Lock(); s && !s->nested) s->paused = true;
}

void Tween::Play() {
  if (auto s = Lock(); s && !s->nested) s->paused = false;
}

void Tween::Complete() { Kill(true); }

bool Tween::IsActive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
  auto s = Lock();
  return s && s->Playing();
}

float Tween::Elapsed() const {
  auto s = Lock();
  return s ? static_cast<float>(s->played) : 0.f;
}

}  // namespace engine
