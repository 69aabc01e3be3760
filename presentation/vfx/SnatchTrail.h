#pragma once
// A snatch trail image; opaque again when it is freed.
#include "match/Vfx.h"

namespace tumbleberry {

class SnatchTrail : public Vfx {
 public:
  void End() override;
};

}  // namespace tumbleberry
