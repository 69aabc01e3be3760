/*
 * Switches the hint to its side's animation set; an index outside the table, such as -1, changes
 * nothing.
 */
#include "match/TooltipUltra.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace tumbleberry {

void TooltipUltra::SetAnim(int id) {
  if (id < 0 || id >= static_cast<int>(animCons.size())) return;
  if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetController(animCons[id]);
}

}  // namespace tumbleberry
