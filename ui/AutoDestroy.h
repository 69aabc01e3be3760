#pragma once
// Removes its object a while after it starts (one-off scene decorations).
#include "engine/core/Component.h"

namespace tumbleberry {

class AutoDestroy : public engine::Component {
 public:
  float t = 1;  // seconds of game time

  void Start() override;
};

}  // namespace tumbleberry
