/*
 * Blinks by a repeating call that flips shown_ and sets the alpha to match. Awake starts it, and
 * StopBlinking cancels it by the same name that isBlinking asks about.
 */
#include "ui/LabelPress.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/Tint.h"

namespace tumbleberry {

void LabelPress::Awake() {
  sr = gameObject().GetComponent<engine::SpriteRenderer>();
  // Real time: the label blinks in menus whatever the game's time scale.
  Invoke("Blink", BLINKTIME, [this] {
    shown_ = !shown_;
    SetAlpha(shown_ ? 1.f : 0.f);
  }, engine::Clock::Real, BLINKTIME);
}

void LabelPress::StopBlinking() {
  CancelInvoke("Blink");
  // The call may have been cancelled in the hidden half, so the label is brought back explicitly.
  shown_ = true;
  SetAlpha(1);
}

void LabelPress::SetSprite(int idx) {
  if (idx < 0 || idx >= static_cast<int>(sprites.size())) return;
  // Sets whichever picture component the object has; an index out of range never gets here.
  if (sr) sr->sprite = sprites[static_cast<size_t>(idx)];
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->sprite = sprites[static_cast<size_t>(idx)];
}

void LabelPress::SetAlpha(float a) { SetAlphaOf(gameObject(), a); }

}  // namespace tumbleberry
