/*
 * Awake draws a random index into sprites; with an empty list or no renderer the picture stays as
 * it was.
 */
#include "match/GoalCrack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace tumbleberry {

void GoalCrack::Awake() {
  auto* sr = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sr || sprites.empty()) return;
  sr->sprite = sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size()) - 1))];
}

}  // namespace tumbleberry
