/*
 * SetTeam swaps the picture on the renderer found in Awake; before that it only stores the team.
 */
#include "match/Gem.h"

#include "engine/render/SpriteRenderer.h"
#include "match/Team.h"

namespace tumbleberry {

void Gem::Awake() { sr = gameObject().GetComponent<engine::SpriteRenderer>(); }

void Gem::SetTeam(Team* _team) {
  team = _team;
  if (sr) sr->sprite = sprites[team && team->id == Team::PURPLE ? 0 : 1];
}

}  // namespace tumbleberry
