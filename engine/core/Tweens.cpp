/*
 * Builds tweens and steps them against game or real time. The makers wrap a track in a TweenState
 * through Add, which lists it in tweens_, and return a handle; Advance later steps what is alive
 * there. Kill without completion only sets a flag, and the dead stay listed until the next Advance
 * sweeps them out, so counts and lookups check Alive(). Callbacks may re-enter this class during a
 * walk, which is why Advance and completing kills work on copies, and why states cleared meanwhile
 * are parked in retired_.
 */
#include "engine/core/Tweens.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TweenState.h"
#include "engine/core/TweenTracks.h"

namespace engine {
namespace {

Vec3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 LocalPosition(const Transform& t) { return t.localPosition; }
void SetLocalPosition(Transform& t, Vec3 v) { t.localPosition = v; }
Vec3 LocalScale(const Transform& t) { return t.localScale; }
void SetLocalScale(Transform& t, Vec3 v) { t.localScale = v; }
// A rotation is a single angle here; it travels in x, so Rotate pairs these accessors with kOnlyX.
Vec3 WorldRotation(const Transform& t) { return {t.rotation(), 0, 0}; }
void SetWorldRotation(Transform& t, Vec3 v) { t.SetRotation(v.x); }

constexpr AxisMask kAll{};
constexpr AxisMask kOnlyX{true, false, false};

AxisMask OneAxis(int axis) { return {axis == 0, axis == 1, axis == 2}; }

}  // namespace

Tweens::Tweens() = default;
Tweens::~Tweens() { Clear(); }

std::shared_ptr<TweenState> Tweens::Add(GameObject* target, float duration, std::unique_ptr<TweenTrack> track) {
  auto s = std::make_shared<TweenState>();
  s->track = std::move(track);
  s->SetTarget(target);
  s->duration = std::max(0.f, duration);
  s->clock = defaultClock_;
  s->ease = defaultEase_;
  // Advance uses this and bornPass to hold back a tween made within a frame; one made outside a
  // frame counts from the next advance.
  s->bornInFrame = Runtime::HasCurrent() && Runtime::Current().inFrame();
  s->bornPass = pass_;
  tweens_.push_back(s);
  return s;
}

Tween Tweens::Move(GameObject* target, Vec3 to, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTransformTrack(WorldPosition, SetWorldPosition, to, kAll)));
}

// The mask leaves one axis driven, so the zeros callers put in the other components of `to` are
// never written.
Tween Tweens::Axis(GameObject* target, Vec3 to, float duration, bool local, int axis) {
  if (!target) return {};
  auto track = local ? MakeTransformTrack(LocalPosition, SetLocalPosition, to, OneAxis(axis))
                     : MakeTransformTrack(WorldPosition, SetWorldPosition, to, OneAxis(axis));
  return Tween(Add(target, duration, std::move(track)));
}

Tween Tweens::MoveX(GameObject* target, float to, float duration) { return Axis(target, {to, 0, 0}, duration, false, 0); }
Tween Tweens::MoveY(GameObject* target, float to, float duration) { return Axis(target, {0, to, 0}, duration, false, 1); }
Tween Tweens::MoveZ(GameObject* target, float to, float duration) { return Axis(target, {0, 0, to}, duration, false, 2); }

Tween Tweens::LocalMove(GameObject* target, Vec3 to, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTransformTrack(LocalPosition, SetLocalPosition, to, kAll)));
}

Tween Tweens::LocalMoveX(GameObject* target, float to, float duration) {
  return Axis(target, {to, 0, 0}, duration, true, 0);
}
Tween Tweens::LocalMoveY(GameObject* target, float to, float duration) {
  return Axis(target, {0, to, 0}, duration, true, 1);
}

Tween Tweens::Scale(GameObject* target, Vec3 to, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTransformTrack(LocalScale, SetLocalScale, to, kAll)));
}

Tween Tweens::Scale(GameObject* target, float to, float duration) { return Scale(target, Vec3{to, to, to}, duration); }

Tween Tweens::ScaleX(GameObject* target, float to, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTransformTrack(LocalScale, SetLocalScale, {to, 0, 0}, kOnlyX)));
}

Tween Tweens::ScaleY(GameObject* target, float to, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTransformTrack(LocalScale, SetLocalScale, {0, to, 0}, OneAxis(1))));
}

Tween Tweens::Rotate(GameObject* target, float degrees, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTransformTrack(WorldRotation, SetWorldRotation, {degrees, 0, 0}, kOnlyX)));
}

Tween Tweens::Fade(GameObject* target, float alpha, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTintTrack({0, 0, 0, alpha}, true)));
}

// Inside this class Color names the method, so the type has to be written engine::Color.
Tween Tweens::Color(GameObject* target, engine::Color to, float duration) {
  if (!target) return {};
  return Tween(Add(target, duration, MakeTintTrack(to, false)));
}

// Callers check `target` and build the offsets for the same duration, which makes each segment
// last about 1/vibrato seconds.
Tween Tweens::Wobble(GameObject* target, float duration, bool scale, std::vector<Vec3> offsets) {
  auto track = scale ? MakeOffsetTrack(LocalScale, SetLocalScale, std::move(offsets))
                     : MakeOffsetTrack(LocalPosition, SetLocalPosition, std::move(offsets));
  auto s = Add(target, duration, std::move(track));
  // The wobble's turning points carry the motion; an ease would bunch them up.
  s->ease = Ease::Linear;
  return Tween(s);
}

Tween Tweens::ShakePosition(GameObject* target, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
  if (!target) return {};
  return Wobble(target, duration, false, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeScale(GameObject* target, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
  if (!target) return {};
  return Wobble(target, duration, true, ShakeOffsets(duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::PunchScale(GameObject* target, Vec3 punch, float duration, int vibrato, float elasticity) {
  if (!target) return {};
  return Wobble(target, duration, true, PunchOffsets(duration, punch, vibrato, elasticity));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> setter, GameObject* target) {
  return Tween(Add(target, duration, MakeValueTrack(from, to, std::move(setter))));
}

// Begins as a state with no target, track or length. Being in tweens_, it is walked by Advance
// like the other free tweens.
TweenSequence Tweens::Sequence() {
  auto s = Add(nullptr, 0, nullptr);
  s->isSequence = true;
  return TweenSequence(s, *this);
}

void Tweens::Adopt(const std::shared_ptr<TweenState>& child) {
  auto it = std::find(tweens_.begin(), tweens_.end(), child);
  if (it != tweens_.end()) tweens_.erase(it);
}

template <class Match, class Fn>
int Tweens::ForEachAlive(bool runsCallbacks, Match match, Fn fn) {
  int n = 0;
  auto walk = [&](auto& list) {
    for (auto& s : list) {
      // Checked at the moment of the visit: a tween that an earlier callback killed is neither
      // passed to fn nor counted.
      if (!match(*s) || !s->Alive()) continue;
      ++n;
      fn(*s);
    }
  };
  // Completing a tween runs callbacks that may add or kill others: over a
  // copy then. Setting a flag changes nothing else, so the list itself serves.
  if (runsCallbacks) {
    auto copy = tweens_;
    walk(copy);
  } else {
    walk(tweens_);
  }
  return n;
}

template <class Fn>
int Tweens::ForTarget(const GameObject* target, bool runsCallbacks, Fn fn) {
  if (!target) return 0;
  // The id is taken before the walk, so `target` is not read again even if a completion callback
  // destroys it.
  return ForEachAlive(runsCallbacks, [id = target->id()](const TweenState& s) { return s.targetId == id; }, fn);
}

namespace {

// Killing only sets a flag, so it can run over the live list; completing can run callbacks, which
// is why both Kill overloads pass `complete` on as runsCallbacks.
void KillOrComplete(TweenState& s, bool complete) {
  if (complete)
    s.CompleteNow();
  else
    s.killed = true;
}

}  // namespace

int Tweens::Kill(GameObject* target, bool complete) {
  return ForTarget(target, complete, [complete](TweenState& s) { KillOrComplete(s, complete); });
}

int Tweens::Pause(GameObject* target) {
  return ForTarget(target, false, [](TweenState& s) { s.paused = true; });
}

int Tweens::Play(GameObject* target) {
  return ForTarget(target, false, [](TweenState& s) { s.paused = false; });
}

int Tweens::Kill(const std::string& id, bool complete) {
  return ForEachAlive(
      complete, [&id](const TweenState& s) { return s.id == id; },
      [complete](TweenState& s) { KillOrComplete(s, complete); });
}

void Tweens::KillAll() {
  // The flag is needed besides emptying the list: a walk in progress still has these states in its
  // snapshot and skips them by it.
  for (auto& s : tweens_) s->killed = true;
  Retire();
}

void Tweens::Retire() {
  // walk_ holds plain pointers, so during a walk the states move to retired_ instead of being
  // freed with the list.
  if (advancing_) retired_.insert(retired_.end(), tweens_.begin(), tweens_.end());
  tweens_.clear();
}

std::vector<Tween> Tweens::PauseAll(Clock family, const std::function<bool(GameObject* target)>& filter) {
  std::vector<Tween> paused;
  auto list = tweens_;  // the filter is outside code
  for (auto& s : list) {
    // Tweens already paused are left out of the result, so a later PlayAll does not wake one that
    // someone else had paused.
    if (s->clock != family || !s->Alive() || s->paused) continue;
    if (filter && !filter(s->target.get())) continue;
    s->paused = true;
    paused.emplace_back(s);
  }
  return paused;
}

void Tweens::PlayAll(const std::vector<Tween>& tweens) {
  for (Tween t : tweens) t.Play();
}

bool Tweens::IsTweening(const GameObject* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [id = target->id()](auto& s) { return s->targetId == id && s->Alive(); });
}

// Counted rather than taken from size(), as killed tweens stay listed until the next sweep.
size_t Tweens::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return s->Alive(); }));
}

// Must not be called from a callback it runs, because walk_ and advancing_ serve one walk at a
// time.
void Tweens::Advance(float gameDt, float realDt) {
  // Over a snapshot, so callbacks can make and kill tweens without any tween
  // being skipped or run twice; new ones wait for the next advance.
  walk_.clear();
  for (auto& s : tweens_) walk_.push_back(s.get());
  advancing_ = true;
  for (TweenState* s : walk_) {
    // Asked as the walk reaches each tween, so a kill or pause made by an earlier callback takes
    // effect in this same pass.
    if (!s->Alive() || s->paused || s->nested) continue;
    // A tween made in a frame while pass_ is 7 sits out advance 7 and steps in advance 8. One made
    // by a callback during advance 7 also has bornPass 7 but is missing from the snapshot, so it
    // too first steps in advance 8.
    if (s->bornInFrame && s->bornPass == pass_) continue;
    s->Step(s->clock == Clock::Game ? gameDt : realDt);
  }
  advancing_ = false;
  walk_.clear();
  retired_.clear();
  ++pass_;
  // Removal waits for the end because the snapshot points to these states. Nested ones leave too,
  // as their sequence drives them.
  std::erase_if(tweens_, [](auto& s) { return !s->Alive() || s->nested; });
}

void Tweens::OnObjectDestroyed(const GameObject& obj) {
  // Every destroyed object asks, and few tweens are its own: only those and
  // sequences, which hold others, are worth a call.
  const uint64_t id = obj.id();
  // KillTarget must leave tweens_ unchanged, as the loop runs over the list itself; the dead go in
  // the next Advance.
  for (auto& s : tweens_)
    if (s->targetId == id || !s->slots.empty()) s->KillTarget(id);
}

void Tweens::Clear() {
  for (auto& s : tweens_) s->killed = true;
  Retire();
}

}  // namespace engine
