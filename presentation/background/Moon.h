#pragma once
// A moon that crosses the sky leftwards and comes round again from the right.
#include "engine/core/Component.h"

namespace tumbleberry {

class Moon : public engine::Component {
 public:
  float speed = 0.3f;  // world units per second
  float limitX = 0;

  void Start() override;
  void Update() override;
};

}  // namespace tumbleberry
