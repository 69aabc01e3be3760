/*
 * Turns elapsed time into a frame of a manifest state and writes that frame to the object's Image.
 * Start, SetTrigger and a return from hiding all go through Play, which resets the clock; Update
 * then feeds Advance until a one-shot state has finished.
 */
#include "ui/UiAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Image.h"

namespace tumbleberry {
namespace {

// Null without a draw system or a known set; ShowFrame then leaves the image as it is.
const engine::AnimationState* StateOf(const std::string& set, const std::string& state) {
  const engine::DrawSystem* ds = engine::DrawSystem::Current();
  const engine::AnimationSet* s = ds ? ds->art().FindSet(set) : nullptr;
  if (!s) return nullptr;
  return s->FindState(state.empty() ? s->defaultState : state);
}

}  // namespace

void UiAnimator::Play(const std::string& _state) {
  if (!_state.empty()) state = _state;
  time_ = 0;
  finished_ = false;
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->enabled = true;
  ShowFrame();
}

void UiAnimator::SetTrigger(const std::string& trigger) {
  const engine::DrawSystem* ds = engine::DrawSystem::Current();
  const engine::AnimationSet* s = ds ? ds->art().FindSet(set) : nullptr;
  if (const engine::AnimationState* target = s ? s->TriggerTarget(trigger) : nullptr) Play(target->name);
}

void UiAnimator::Start() { Play(); }

void UiAnimator::Update() {
  // lastFrame_ starts negative, so the first Update never counts as a return from hiding.
  long now = engine::Time::frameCount();
  // A gap in the frames means the object was hidden in between.
  if (lastFrame_ >= 0 && now - lastFrame_ > 1) Play();
  lastFrame_ = now;
  Advance(useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
}

void UiAnimator::Advance(float dt) {
  if (finished_) return;
  time_ += dt;
  ShowFrame();
}

void UiAnimator::ShowFrame() {
  const engine::AnimationState* st = StateOf(set, state);
  if (!st || st->frames.empty()) return;
  int n = static_cast<int>(st->frames.size());
  // The small addition absorbs rounding: a product of 2.99995 shows frame 3, not 2.
  int f = static_cast<int>(std::floor(time_ * st->fps + 1e-4f));
  auto* img = gameObject().GetComponent<engine::Image>();
  // With 4 frames, f reaches 4 only after the last one has had its full time.
  if (!st->loop && f >= n) {
    frame_ = n - 1;
    finished_ = true;
    if (img && hideWhenDone) img->enabled = false;
    return;
  }
  frame_ = st->loop ? f % n : std::min(f, n - 1);
  if (img) img->sprite = st->frames[static_cast<size_t>(frame_)];
}

}  // namespace tumbleberry
