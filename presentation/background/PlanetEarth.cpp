/*
 * Scatters the moon at start, restarts the cloud tweens at each showing, and moves the moon and
 * stars a fixed distance per frame.
 */
#include "presentation/background/PlanetEarth.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace tumbleberry {

void PlanetEarth::Start() {
  if (engine::GameObject* m = moon.get()) m->transform().localPosition.x = engine::Random::Range(-24.f, 24.f);
}

void PlanetEarth::OnShown() {
  engine::GameObject* parent = clouds.get();
  if (!parent) return;
  auto& tweens = gameObject().runtime().tweens();
  for (engine::GameObject* cloud : parent->transform().children()) {
    // Without this, every showing would add another endless tween to the same cloud.
    tweens.Kill(cloud);
    float rise = engine::Random::Range(0.3f, 0.5f);
    float time = engine::Random::Range(1.f, 2.f);
    tweens.LocalMoveY(cloud, cloud->transform().localPosition.y + rise, time)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetClock(engine::Clock::Game);
  }
}

void PlanetEarth::Step() {
  if (engine::GameObject* m = moon.get()) {
    engine::Vec3 p = m->transform().localPosition;
    p.x += moonSpeed;
    // The moon wraps on the left only, so moonSpeed must be negative. At -0.006 a frame, the 62
    // units take about 10,333 frames.
    if (p.x <= -31) p.x = 31;
    m->transform().localPosition = p;
  }
  StepStars(stars, starSpeed);
}

}  // namespace tumbleberry
