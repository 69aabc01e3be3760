/*
 * Moves Neptune up and down between two heights taken from its start position.
 */
#include "presentation/background/PlanetNeptune.h"

#include <cmath>

namespace tumbleberry {
namespace {

constexpr float kEaseLimit = 0.01f;
constexpr float kEase = 0.99f;

}  // namespace

void PlanetNeptune::Start() {
  if (engine::GameObject* n = neptune.get()) maxY = n->transform().localPosition.y;
  minY = maxY - 2;
  neptuneSpeed = neptuneDefSpeed;
}

void PlanetNeptune::Step() {
  if (engine::GameObject* n = neptune.get()) {
    engine::Vec3 p = n->transform().localPosition;
    p.y += neptuneSpeed;
    // Easing comes before the limit checks, so a turn begins at full speed: 0.02 loses 1% a frame
    // and falls below 0.01 after 69 frames.
    if (std::abs(neptuneSpeed) > kEaseLimit) neptuneSpeed *= kEase;
    if (p.y <= minY) neptuneSpeed = -neptuneDefSpeed;
    if (p.y >= maxY) neptuneSpeed = neptuneDefSpeed;
    n->transform().localPosition = p;
  }
  StepStars(stars, starSpeed);
}

}  // namespace tumbleberry
