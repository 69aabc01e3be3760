#pragma once
// Keeps the frame rate the game is paced to: vertical sync off and `target`
// frames a second, set again whenever something else has changed it.
#include "engine/core/Component.h"

namespace tumbleberry {

class FPSTarget : public engine::Component {
 public:
  int target = 60;

  void Awake() override;
  void Update() override;
};

}  // namespace tumbleberry
