#pragma once
// Springs its object in from a smaller scale when it first runs (announcer
// overlays). Game time, so a hit-stop holds it too.
#include "engine/core/Component.h"

namespace tumbleberry {

class PopIn : public engine::Component {
 public:
  float fromScale = 0.6f;
  float duration = 0.25f;

  void Start() override;
};

}  // namespace tumbleberry
