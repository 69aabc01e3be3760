/*
 * Turns elapsed time into a frame index and writes that frame's name to the object's
 * SpriteRenderer. Controllers, triggers and follow-on states go through Play, which picks the
 * state and sets the clock; Update then feeds frame time to Advance. The state look-up is cached
 * against the art generation. Animators without a state sleep in a shared list until a state is
 * set or new art comes.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
// A missing key reads as false or 0 and is not inserted.
template <class M>
auto Get(const M& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? typename M::mapped_type{} : it->second;
}
// Animators asleep for want of a state to play, until new art may hold one.
std::vector<Animator*>& WantingArt() {
  static std::vector<Animator*> sleepers;
  return sleepers;
}
}  // namespace

Animator::~Animator() {
  // The list holds plain pointers, so a sleeping animator must leave it before it dies.
  if (updateAsleep()) std::erase(WantingArt(), this);
}

void Animator::WakeForNewArt() {
  std::vector<Animator*> sleepers;
  // Swapping empties the shared list first, so an animator that again finds no state can add
  // itself back.
  sleepers.swap(WantingArt());
  for (Animator* a : sleepers) a->WakeUpdate();
}

void Animator::Wake() {
  if (!updateAsleep()) return;
  std::erase(WantingArt(), this);
  WakeUpdate();
}

bool Animator::GetBool(const std::string& name) const { return Get(bools_, name); }
int Animator::GetInteger(const std::string& name) const { return Get(ints_, name); }
float Animator::GetFloat(const std::string& name) const { return Get(floats_, name); }

const AnimationSet* Animator::set() const {
  const DrawSystem* ds = DrawSystem::Current();
  return ds && !setName_.empty() ? ds->art().FindSet(setName_) : nullptr;
}

const AnimationState* Animator::current() const {
  const uint64_t generation = DrawSystem::artGeneration();
  // A cached null is an answer too, which is why foundValid_ is separate from found_. A new
  // generation forces a fresh look-up before an old pointer is followed.
  if (foundValid_ && foundGeneration_ == generation) return found_;
  const AnimationSet* s = set();
  found_ = s && !state_.empty() ? s->FindState(state_) : nullptr;
  foundGeneration_ = generation;
  foundValid_ = true;
  return found_;
}

void Animator::SetController(const std::string& setName) {
  setName_ = setName;
  state_.clear();
  foundValid_ = false;
  Wake();
  if (const AnimationSet* s = set()) Play(s->defaultState, 0);
}

void Animator::SetTrigger(const std::string& trigger) {
  const AnimationSet* s = set();
  const AnimationState* target = s ? s->TriggerTarget(trigger) : nullptr;
  if (target) Play(target->name, 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const AnimationSet* s = set();
  const AnimationState* st = s ? s->FindState(state) : nullptr;
  if (!st) {
    if (s) Log("animator " + gameObject().name + ": no state " + state + " in " + setName_);
    return;
  }
  // Only a negative time leaves the running state alone; 0 restarts it.
  if (normalizedTime < 0 && state_ == state) return;
  state_ = state;
  found_ = st;
  Wake();
  foundGeneration_ = DrawSystem::artGeneration();
  foundValid_ = true;
  float length = st->frames.size() / st->fps;
  // Eight frames at 4 fps last 2 seconds, so 0.5 starts at 1 second.
  time_ = std::max(0.f, normalizedTime) * length;
  eventSent_ = false;
  ShowFrame(*st);
}

float Animator::normalizedTime() const {
  const AnimationState* st = current();
  if (!st || st->frames.empty()) return 0;
  return time_ * st->fps / st->frames.size();
}

void Animator::ShowFrame(const AnimationState& st) {
  int n = static_cast<int>(st.frames.size());
  if (n == 0) return;
  // The small addition keeps rounding from showing the earlier frame: 2.99995 counts as 3. With 8
  // frames, index 9 wraps to 1 in a loop and holds at 7 otherwise.
  int f = static_cast<int>(std::floor(time_ * st.fps + 1e-4f));
  frame_ = st.loop ? f % n : std::min(f, n - 1);
  if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) {
    const std::string& name = st.frames[static_cast<size_t>(frame_)];
    if (sr->sprite != name) sr->sprite = name;
  }
}

void Animator::Start() {
  if (state_.empty())
    if (const AnimationSet* s = set()) Play(s->defaultState, 0);
}

// Most animators of a run without art have no state to play; the cached
// look-up says so without the step, and they sleep until a state is set or
// new art comes.
void Animator::Update() {
  if (foundValid_ && !found_ && foundGeneration_ == DrawSystem::artGeneration()) {
    // The check keeps an animator from entering the list twice.
    if (!updateAsleep()) {
      SleepUpdate();
      WantingArt().push_back(this);
    }
    return;
  }
  Advance((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void Animator::Advance(float dt) {
  const AnimationState* st = current();
  if (!st) return;
  time_ += dt;
  ShowFrame(*st);
  if (st->loop || eventSent_ || time_ * st->fps < st->frames.size() - 1e-4f) return;
  // Set before the callback, because a Play inside it clears the flag again. The follow-on state
  // below therefore starts only if the callback started nothing, not even this same state anew.
  eventSent_ = true;
  std::string finished = state_;
  std::string next = st->next;  // `st` may not survive the callback
  if (onEvent) onEvent(finished);
  if (!next.empty() && state_ == finished && eventSent_) Play(next, 0);
}

}  // namespace engine
