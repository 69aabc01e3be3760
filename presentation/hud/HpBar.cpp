/*
 * Swaps a pip's picture for its break effect and counts the losses.
 */
#include "presentation/hud/HpBar.h"

#include "engine/render/Image.h"

namespace tumbleberry {

void HpBar::Awake() {
  image = gameObject().GetComponent<engine::Image>();
  // The pip starts visible, so its effect must start off; Show then keeps the two opposite.
  if (engine::GameObject* v = vfx.get()) v->SetActive(false);
}

void HpBar::Show(bool show) {
  if (isVisible == show) return;
  isVisible = show;
  if (engine::GameObject* v = vfx.get()) v->SetActive(!show);
  if (image) image->enabled = show;
  if (!show) ++breaks_;
}

}  // namespace tumbleberry
