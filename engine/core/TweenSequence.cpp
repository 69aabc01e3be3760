/*
 * Builds a timeline by handing tweens and callbacks to the sequence's TweenState, which places
 * them and grows its duration to fit. Append starts at the current duration and Join at the last
 * placed start, so the order of the calls decides the timing.
 */
#include "engine/core/TweenSequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/TweenState.h"
#include "engine/core/Tweens.h"

namespace engine {

TweenSequence& TweenSequence::Append(Tween t) {
  if (auto s = Lock()) Place(s->duration, std::move(t));
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  // Only the duration grows; lastPlaced stays, so a Join after the gap still starts with the tween
  // before it.
  if (auto s = Lock(); s && !s->started) s->duration += std::max(0.f, seconds);
  return *this;
}

TweenSequence& TweenSequence::Join(Tween t) {
  if (auto s = Lock()) Place(s->lastPlaced, std::move(t));
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, Tween t) {
  Place(at, std::move(t));
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  if (auto s = Lock()) PlaceCallback(s->duration, std::move(fn));
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
  PlaceCallback(at, std::move(fn));
  return *this;
}

float TweenSequence::Duration() const {
  auto s = Lock();
  return s ? static_cast<float>(s->duration) : 0.f;
}

void TweenSequence::Place(double at, Tween t) {
  auto seq = Lock();
  auto child = t.Lock();
  if (!seq || !child || seq->started || child->nested || child == seq) return;
  // A sequence may not end up inside itself.
  for (auto p = seq->parent.lock(); p; p = p->parent.lock())
    if (p == child) return;
  owner_->Adopt(child);
  child->parent = seq;
  seq->Place(at, child);
}

void TweenSequence::PlaceCallback(double at, std::function<void()> fn) {
  auto seq = Lock();
  if (!seq || seq->started) return;
  // A callback is a zero-length child without a track, and placing it moves lastPlaced: after a 2
  // second Append and an AppendCallback, Join starts at 2, not 0.
  auto cb = std::make_shared<TweenState>();
  cb->onComplete = std::move(fn);
  cb->parent = seq;
  seq->Place(at, cb);
}

}  // namespace engine
