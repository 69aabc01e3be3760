#pragma once
// A selection arrow that bobs sideways, pointing the way its x scale faces.
#include "engine/core/Component.h"

namespace tumbleberry {

class UiArrow : public engine::Component {
 public:
  static constexpr float REACH = 0.6f;
  static constexpr float TIME = 0.18f;
  float defX = 0;

  // Takes the current x as the rest point and bobs for ever.
  void Animate();
};

}  // namespace tumbleberry
