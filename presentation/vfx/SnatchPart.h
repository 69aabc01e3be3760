#pragma once
// The particle that flies from a fallen minion to the one brought back; it
// carries a trail and fades out at the end of its flight.
#include "match/Vfx.h"

namespace engine {
class TrailRenderer;
}

namespace tumbleberry {

class SnatchPart : public Vfx {
 public:
  static constexpr float ENDTIME = 0.6f;
  engine::TrailRenderer* tr = nullptr;

  void Init() override;
  // Trail on, fades in over 0.02 s.
  void Begin() override;
  // Fades out over 0.6 s, then End.
  void DelayedEnd() override;
  void End() override;
};

}  // namespace tumbleberry
