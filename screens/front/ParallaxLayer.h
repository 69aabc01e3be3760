#pragma once
// One layer of the menu screens' backdrop. The camera pans with the chosen
// item; a layer keeps up with it only by its depth, so far space drifts
// slowly behind the near ridge and the view gains depth.
#include "engine/core/Component.h"

namespace tumbleberry {

class ParallaxLayer : public engine::Component {
 public:
  // 1: moves past as fast as the camera pans (the nearest layer); 0: stays put on screen.
  float depth = 1;
  // World x while the camera is at 0.
  float restX = 0;

  void Update() override;
};

}  // namespace tumbleberry
