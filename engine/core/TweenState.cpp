#include "engine/core/TweenState.h"

#include <algorithm>
#include <limits>

namespace engine {

void TweenState::SetTarget(GameObject* obj) {
  target = ObjectRef(obj);
  targetId = obj ? obj->id() : 0;
}

bool TweenState::AliveInSequence() const {
  auto p = parent.lock();
  return p && p->Alive();
}

bool TweenState::Playing() const {
  if (!Alive()) return false;
  if (!nested) return !paused;
  auto p = parent.lock();
  return p && p->Playing();
}

bool TweenState::TargetLost() const {
  if (targetId == 0) return false;
  GameObject* o = target.get();
  return !o || o->isDestroyed();
}

bool TweenState::MutedBySequence() const {
  auto p = parent.lock();
  return p && p->Muted();
}

double TweenState::Length() const {
  if (duration <= 0) return delay;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

void TweenState::Fire(std::function<void()>& fn) {
  if (!fn) return;
  // The callback may set a new callback on its own tween; keep the one that
  // is running alive until it returns.
  std::function<void()> running = std::move(fn);
  running();
  if (!fn) fn = std::move(running);
}

double TweenState::LoopFraction(double w, int64_t* loop) const {
  if (duration <= 0) {
    *loop = 0;
    return 1;
  }
  double f;
  if (loops >= 0 && w >= duration * loops) {
    *loop = loops - 1;
    f = 1;
  } else {
    double q = std::max(0.0, w) / duration;
    *loop = static_cast<int64_t>(q);  // q >= 0, so this is its floor, without a call into libm
    f = q - static_cast<double>(*loop);
  }
  return Forward(*loop) ? f : 1 - f;
}

void TweenState::Step(double dt) {
  // A frozen clock changes nothing once the start value has been read.
  if (started && dt <= 0) return;
  time += std::max(0.0, dt);
  double end = Length();
  bool atEnd = time >= end;
  Render(atEnd ? end : time);
  if (!atEnd || !Alive()) return;
  finished = true;
  Fire(onComplete);
}

void TweenState::CompleteNow() {
  if (nested || !Alive()) return;
  if (TargetLost()) {
    killed = true;
    return;
  }
  if (loops < 0 && duration > 0) {
    int64_t loop = 0;
    LoopFraction(time - delay, &loop);
    loops = static_cast<int>(std::min<int64_t>(loop + 1, std::numeric_limits<int>::max()));
  }
  time = Length();
  Render(time);
  if (!Alive()) return;  // killed, or its target lost, by a callback on the way
  finished = true;
  Fire(onComplete);
}

void TweenState::Render(double local) {
  if (!Alive()) return;
  if (TargetLost()) {
    killed = true;
    return;
  }
  if (local < delay) {
    if (!started) return;
    local = delay;  // played back into its delay: shows the start
  }
  if (!started) {
    started = true;
    if (track) track->Begin(target.get(), relative);
    if (!Alive()) return;
  }
  double w = local - delay;
  played = w;
  if (isSequence) {
    RenderSequence(w);
  } else if (track) {
    int64_t loop = 0;
    double f = LoopFraction(w, &loop);
    track->Apply(target.get(), EaseValue(ease, static_cast<float>(f)));
  }
  // Most tweens have no update callback; asked here, the empty ones cost no call.
  if (onUpdate && Alive() && !Muted()) Fire(onUpdate);
}

void TweenState::Place(double at, const std::shared_ptr<TweenState>& child) {
  if (child->loops < 0) child->loops = 1;
  child->nested = true;
  Slot slot;
  slot.tween = child;
  slot.at = std::max(0.0, at);
  slot.length = child->Length();
  slots.push_back(slot);
  lastPlaced = slot.at;
  duration = std::max(duration, slot.at + slot.length);
  if (targetId == 0 && child->targetId != 0) SetTarget(child->target.get());
  order_.resize(slots.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(), [this](size_t a, size_t b) { return slots[a].at < slots[b].at; });
}

void TweenState::KillTarget(uint64_t objectId) {
  if (targetId == objectId) killed = true;
  for (auto& s : slots) s.tween->KillTarget(objectId);
}

void TweenState::RenderSequence(double w) {
  int64_t loop = 0;
  double pos = LoopFraction(w, &loop) * duration;
  // Finish every loop passed on the way, so each child gets its end value and
  // each callback runs once per loop.
  while (seqLoop_ < loop) {
    double end = Forward(seqLoop_) ? duration : 0;
    MoveChildren(seqPos_, end);
    if (!Alive()) return;
    if (loopType == LoopType::Restart) {
      RewindChildren();
      seqPos_ = 0;
    } else {
      seqPos_ = end;
    }
    ++seqLoop_;
  }
  // Only a parent playing backwards brings a nested sequence to an earlier loop.
  while (seqLoop_ > loop) {
    MoveChildren(seqPos_, Forward(seqLoop_) ? 0 : duration);
    if (!Alive()) return;
    if (loopType == LoopType::Restart) {
      muted_ = true;
      MoveChildren(0, duration);
      muted_ = false;
      seqPos_ = duration;
    } else {
      seqPos_ = Forward(seqLoop_) ? 0 : duration;
    }
    --seqLoop_;
  }
  MoveChildren(seqPos_, pos);
  seqPos_ = pos;
}

void TweenState::MoveChildren(double from, double to) {
  if (to >= from) {
    for (size_t i : order_) {
      Slot& s = slots[i];
      if (s.tween->killed || to < s.at) continue;
      double local = std::min(to - s.at, s.length);
      if (s.reached && local == s.local) continue;
      s.reached = true;
      s.local = local;
      std::shared_ptr<TweenState> child = s.tween;
      child->Render(local);
      if (!Alive()) return;
      if (!s.done && local >= s.length && !child->killed) {
        s.done = true;
        if (!Muted()) Fire(child->onComplete);
        if (!Alive()) return;
      }
    }
    return;
  }
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    Slot& s = slots[*it];
    if (!s.reached || s.tween->killed) continue;
    double local = std::clamp(to - s.at, 0.0, s.length);
    if (local != s.local) {
      s.local = local;
      std::shared_ptr<TweenState> child = s.tween;
      child->Render(local);
      if (!Alive()) return;
    }
    if (local < s.length) s.done = false;
    if (to < s.at) s.reached = false;
  }
}

void TweenState::RewindChildren() {
  muted_ = true;
  MoveChildren(seqPos_, 0);
  muted_ = false;
  for (auto& s : slots) {
    s.reached = false;
    s.done = false;
    s.local = 0;
  }
}

}  // namespace engine
