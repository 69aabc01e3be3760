/*
 * Shows one fighter picture on a child object that is rebuilt for each choice. SetSprite destroys
 * the old child, makes one with an Image or a SpriteRenderer, then lets ShowLook pick the picture
 * and Update the visibility. LockChar and UnlockChar only flip isLockedLook and redraw the same
 * child.
 */
#include "ui/MugShot.h"

#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/Picture.h"

namespace tumbleberry {

void MugShot::UseStandardArt() {
  sprites.clear();
  lockedSprites.clear();
  // The nesting gives the index 2 x id + side: fighter 2 lands on 4 for purple and 5 for yellow.
  // Ids 0 to 10 make 22 entries in each list.
  for (int id = 0; id <= 10; ++id)
    for (const char* team : {"purple", "yellow"}) {
      std::string name = "mugshot_" + FighterArtName(id) + "_" + team;
      sprites.push_back(name);
      lockedSprites.push_back(name + "_locked");
    }
}

void MugShot::SetSprite(int i) {
  auto& rt = gameObject().runtime();
  if (engine::GameObject* old = currentHero.get()) rt.Destroy(old);
  currentHero = {};
  idx = i;
  // A new model starts in its own colours, as a fresh one would.
  isLockedLook = false;
  // An index outside the list leaves no model, which is how the picture is cleared.
  if (i < 0 || i >= static_cast<int>(sprites.size())) return;
  engine::GameObject* model = rt.CreateObject("Model", &gameObject());
  model->transform().localPosition = modelOffset;
  if (gameObject().GetComponent<engine::RectTransform>()) {
    model->AddComponent<engine::RectTransform>();
    model->AddComponent<engine::Image>();
  } else {
    auto& r = model->AddComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* own = sr.get()) {
      r.sortingLayerName = own->sortingLayerName;
      r.sortingOrder = own->sortingOrder;
    }
  }
  // Has to be set before the next two calls, since both find the model through it.
  currentHero = model;
  ShowLook();
  Update();
}

void MugShot::ShowLook() {
  engine::GameObject* model = currentHero.get();
  if (!model || idx < 0) return;
  // An index past the end of the locked list falls back to the normal picture.
  const auto& list = isLockedLook && idx < static_cast<int>(lockedSprites.size()) ? lockedSprites : sprites;
  if (idx >= static_cast<int>(list.size())) return;
  SetPicture(model, list[static_cast<size_t>(idx)]);
  if (auto* img = model->GetComponent<engine::Image>()) img->SetNativeSize();
}

void MugShot::Update() {
  engine::GameObject* model = currentHero.get();
  if (!model) return;
  // Without an `sr` the model simply shows.
  bool shown = !sr || sr->enabled;
  model->SetActive(shown);
}

// The lock belongs to the present model, so call this after SetSprite, which resets it; without a
// model it does nothing.
void MugShot::LockChar() {
  if (!currentHero) return;
  isLockedLook = true;
  ShowLook();
}

void MugShot::UnlockChar() {
  if (!currentHero) return;
  isLockedLook = false;
  ShowLook();
}

std::string MugShot::shownSprite() const { return PictureOf(currentHero.get()); }

bool MugShot::modelShown() const {
  engine::GameObject* model = currentHero.get();
  return model && model->activeInHierarchy();
}

}  // namespace tumbleberry
