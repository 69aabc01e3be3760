#pragma once
// The large picture of the fighter a pointer is on, in its team's colours,
// with a dark silhouette for a fighter still to be bought. The model is a
// child made anew for each fighter; the MugShot's own renderer `sr` draws
// nothing itself but decides whether the model shows and in which order.
//
//   auto& mug = o->AddComponent<MugShot>();
//   mug.UseStandardArt();
//   mug.sr = &o->AddComponent<engine::SpriteRenderer>();   // layer and order for the model
//   mug.SetSprite(2 * fighterId + side);                     // side 0 purple, 1 yellow
//   mug.LockChar();                                          // the locked look
//
// On the screen canvas (the object has a RectTransform) the model is an
// Image at the sprite's own size instead of a SpriteRenderer.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class MugShot : public engine::Component {
 public:
  // By 2 x fighter id + side.
  std::vector<std::string> sprites;
  std::vector<std::string> lockedSprites;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::ObjectRef currentHero;
  // Where the model sits under this object (its local units).
  engine::Vec3 modelOffset{0, 0, 0};
  int idx = -1;
  bool isLockedLook = false;

  void UseStandardArt();
  // Replaces the model with fighter idx / 2's for side idx % 2.
  void SetSprite(int idx);
  // The model shows only while `sr` is enabled on an active object.
  void Update() override;
  void LockChar();
  void UnlockChar();
  // The sprite the model shows, empty without one.
  std::string shownSprite() const;
  bool modelShown() const;

 private:
  void ShowLook();
};

}  // namespace tumbleberry
