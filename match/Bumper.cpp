/*
 * Keeps the animator found in Awake, so GetHit can trigger it or do nothing without one.
 */
#include "match/Bumper.h"

#include "engine/render/Animator.h"

namespace tumbleberry {

void Bumper::Awake() { anim = gameObject().GetComponentInChildren<engine::Animator>(); }

void Bumper::GetHit() {
  if (anim) anim->SetTrigger("Hit");
}

}  // namespace tumbleberry
