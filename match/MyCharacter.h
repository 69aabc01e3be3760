#pragma once
// A fighter whose body is drawn by a mesh renderer instead of a sprite; it
// behaves exactly like any other fighter.
#include "match/Character.h"

namespace tumbleberry {

class MyCharacter : public Character {
 public:
  void SetLayerOrder(int sortingOrder) override;
};

}  // namespace tumbleberry
