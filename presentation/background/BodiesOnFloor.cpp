/*
 * Gives sprites under the holders their on-floor pictures and puts the old names back when the
 * component is destroyed. Show walks each tree through Swap, which records every change in
 * swapped_ for OnDestroy to undo.
 */
#include "presentation/background/BodiesOnFloor.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/ArtNames.h"

namespace tumbleberry {

void BodiesOnFloor::Show(const std::vector<engine::GameObject*>& holders) {
  for (engine::GameObject* h : holders)
    if (h) Swap(*h);
}

void BodiesOnFloor::Swap(engine::GameObject& o) {
  // A body that shows its on-floor picture already (another field) keeps it.
  static const std::string suffix = art::OnFloor("");
  auto* sr = o.GetComponent<engine::SpriteRenderer>();
  bool onFloor = sr && sr->sprite.size() > suffix.size() && sr->sprite.ends_with(suffix);
  // A sprite already swapped is not recorded again, so a second Show cannot lose the original
  // name.
  if (sr && !sr->sprite.empty() && !onFloor) {
    swapped_.push_back({engine::ObjectRef(o), sr->sprite});
    sr->sprite = art::OnFloor(sr->sprite);
  }
  // Children are visited even when this object has no sprite of its own.
  for (engine::GameObject* child : o.transform().children()) Swap(*child);
}

void BodiesOnFloor::OnDestroy() {
  for (const Swapped& s : swapped_)
    if (engine::GameObject* o = s.object.get())
      if (auto* sr = o->GetComponent<engine::SpriteRenderer>()) sr->sprite = s.sprite;
  swapped_.clear();
}

}  // namespace tumbleberry
