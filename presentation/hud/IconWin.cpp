#include "presentation/hud/IconWin.h"

#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"

namespace tumbleberry {

void IconWin::Awake() {
  img = gameObject().GetComponent<engine::Image>();
  if (engine::GameObject* v = vfx.get()) v->SetActive(false);
}

void IconWin::SetSprite(int id) {
  sprite = id;
  if (img && id >= 0 && id < static_cast<int>(sprites.size())) img->sprite = sprites[id];
  if (id != WEST && id != EAST) return;
  if (auto* rt = gameObject().GetComponent<engine::RectTransform>()) rt->sizeDelta = {8, 8};
  if (img) img->color.a = 0;
  burstShown = true;
  if (engine::GameObject* v = vfx.get()) v->SetActive(true);
  // The icon appears under the burst; real time, so it shows in the pause too.
  Invoke("Reveal", REVEALDELAY, [this] {
    if (img) img->color.a = 1;
  }, engine::Clock::Real);
}

}  // namespace tumbleberry
