#pragma once
// A fighter whose body is drawn by a mesh renderer instead of a sprite (its
// animator lives on its template); it behaves exactly like any other fighter.
#include "match/Character.h"

namespace tumbleberry {

class MyCharacter : public Character {
 public:
  // Takes only the body, the box collider and the mesh renderer.
  void Awake() override;
  void SetLayerOrder(int sortingOrder) override;
};

}  // namespace tumbleberry
