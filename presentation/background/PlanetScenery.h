#pragma once
// Base of the planets' scenery animations: motion is applied per frame in
// fixed per-frame steps and stands still while the match is paused
// (Background::gamePaused); OnShown runs each time the backdrop is shown.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tumbleberry {

class PlanetScenery : public engine::Component {
 public:
  void Update() override;
  // One frame of motion; Update calls it unless the match is paused.
  virtual void Step() {}

 protected:
  // Each time the backdrop comes into view (and the first time).
  virtual void OnShown() {}
  static bool Paused();
  // Moves each star layer by its speed with y = 0 and wraps it by 96 units
  // once it passes x = limit in the direction it moves.
  template <size_t N>
  static void StepStars(const std::vector<engine::ObjectRef>& stars, const std::array<float, N>& speed);

 private:
  long lastFrame_ = -2;
};

template <size_t N>
void PlanetScenery::StepStars(const std::vector<engine::ObjectRef>& stars, const std::array<float, N>& speed) {
  constexpr float kLimit = 48, kLoop = 96;
  for (size_t i = 0; i < stars.size() && i < N; ++i) {
    engine::GameObject* s = stars[i].get();
    if (!s) continue;
    engine::Vec3 p = s->transform().localPosition;
    p.x += speed[i];
    p.y = 0;
    if (speed[i] < 0 && p.x <= -kLimit) p.x += kLoop;
    if (speed[i] > 0 && p.x >= kLimit) p.x -= kLoop;
    s->transform().localPosition = p;
  }
}

}  // namespace tumbleberry
