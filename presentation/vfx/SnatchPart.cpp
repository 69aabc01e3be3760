/*
 * Begin clears the trail and fades the particle in, DelayedEnd fades it out and schedules End, and
 * End switches the trail off.
 */
#include "presentation/vfx/SnatchPart.h"

#include "engine/core/Runtime.h"
#include "engine/render/TrailRenderer.h"

namespace tumbleberry {

void SnatchPart::Init() {
  Vfx::Init();
  tr = gameObject().GetComponentInChildren<engine::TrailRenderer>();
}

void SnatchPart::Begin() {
  Vfx::Begin();
  if (tr) {
    tr->enabled = true;
    tr->Clear();
  }
  gameObject().runtime().tweens().Fade(&gameObject(), 1, 0.02f).SetClock(engine::Clock::Game);
}

void SnatchPart::DelayedEnd() {
  gameObject().runtime().tweens().Fade(&gameObject(), 0, ENDTIME).SetClock(engine::Clock::Game);
  Invoke("End", ENDTIME, [this] { End(); });
}

void SnatchPart::End() {
  // If End is called early, the one still scheduled would otherwise cut short the particle's next
  // use.
  CancelInvoke("End");
  Vfx::End();
  if (tr) tr->enabled = false;
}

}  // namespace tumbleberry
