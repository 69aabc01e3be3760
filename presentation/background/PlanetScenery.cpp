#include "presentation/background/PlanetScenery.h"

#include "engine/core/Time.h"
#include "presentation/background/Background.h"

namespace tumbleberry {

bool PlanetScenery::Paused() { return Background::instance && Background::instance->gamePaused; }

void PlanetScenery::Update() {
  long now = engine::Time::frameCount();
  // A gap in the frames means the backdrop was hidden in between.
  if (now - lastFrame_ > 1) OnShown();
  lastFrame_ = now;
  if (!Paused()) Step();
}

}  // namespace tumbleberry
