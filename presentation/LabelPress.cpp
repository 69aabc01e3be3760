/*
 * Blinks a label by switching its alpha between 0 and 1 on a repeating timer, until StopBlinking
 * cancels that timer by name and leaves the label visible.
 */
#include "presentation/LabelPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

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
  shown_ = true;
  SetAlpha(1);
}

// An index outside the list keeps the current picture. The label may carry a sprite renderer, an
// image or both.
void LabelPress::SetSprite(int idx) {
  if (idx < 0 || idx >= static_cast<int>(sprites.size())) return;
  if (sr) sr->sprite = sprites[static_cast<size_t>(idx)];
  if (auto* img = gameObject().GetComponent<engine::Image>()) img->sprite = sprites[static_cast<size_t>(idx)];
}

// Only alpha changes, so each component keeps its own tint.
void LabelPress::SetAlpha(float a) {
  for (auto& c : gameObject().components())
    if (auto* t = dynamic_cast<engine::Tintable*>(c.get())) {
      engine::Color col = t->GetColor();
      col.a = a;
      t->SetColor(col);
    }
}

}  // namespace tumbleberry
