#pragma once
// An animated hit effect that also throws a burst of sparks from its child
// emitters when it begins; the sparks live in the world, so they finish
// their flight after the picture has been freed.
#include "presentation/vfx/AnimatedVfx.h"

namespace tumbleberry {

class BurstVfx : public AnimatedVfx {
 public:
  int sparks = 10;

  void Begin() override;
};

}  // namespace tumbleberry
