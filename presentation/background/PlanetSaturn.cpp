/*
 * Moves Saturn at a fixed slope and wraps it from right to left.
 */
#include "presentation/background/PlanetSaturn.h"

namespace tumbleberry {

// With saturnSpeedX at 0.004 this gives -0.00225, so Saturn sinks as it moves right.
void PlanetSaturn::Start() { saturnSpeedY = saturnSpeedX * -27.f / 48.f; }

void PlanetSaturn::Step() {
  engine::GameObject* s = saturn.get();
  if (!s) return;
  engine::Vec3 p = s->transform().localPosition;
  p.x += saturnSpeedX;
  p.y += saturnSpeedY;
  if (p.x >= 42) {
    p.x = -42;
    p.y = -p.y;
  }
  s->transform().localPosition = p;
}

}  // namespace tumbleberry
