/*
 * Scatters Mars and its satellites along x at start, then moves them and the stars by fixed steps
 * per frame.
 */
#include "presentation/background/PlanetMars.h"

#include "engine/core/Random.h"

namespace tumbleberry {

void PlanetMars::Start() {
  if (engine::GameObject* m = mars.get()) m->transform().localPosition.x = engine::Random::Range(-24.f, 24.f);
  for (auto& s : satellites)
    if (engine::GameObject* o = s.get()) o->transform().localPosition.x = engine::Random::Range(-24.f, 24.f);
}

void PlanetMars::Step() {
  if (engine::GameObject* m = mars.get()) {
    engine::Vec3 p = m->transform().localPosition;
    p.x += marsSpeed;
    if (p.x >= 36) p.x = -36;
    m->transform().localPosition = p;
  }
  StepStars(stars, starSpeed);
  for (size_t i = 0; i < satellites.size() && i < satSpeed.size(); ++i) {
    engine::GameObject* o = satellites[i].get();
    if (!o) continue;
    engine::Vec3 p = o->transform().localPosition;
    p.x += satSpeed[i];
    // One sign flip serves both directions. The overshoot is smaller than a step, so the next step
    // leads back inside: at 0.04, 30.01 becomes -30.01, then -29.97.
    if (p.x >= 30 || p.x <= -30) p.x = -p.x;
    o->transform().localPosition = p;
  }
}

}  // namespace tumbleberry
