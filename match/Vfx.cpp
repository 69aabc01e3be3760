/*
 * Switches a pooled effect on and off, keeping its picture, its isActive flag and the pool's
 * search start in step.
 */
#include "match/Vfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/VfxManager.h"

namespace tumbleberry {

void Vfx::Init() { sr = gameObject().GetComponent<engine::SpriteRenderer>(); }

void Vfx::JoinPool(VfxManager& manager, int id, size_t index) {
  pool_ = &manager;
  poolId_ = id;
  poolIndex_ = index;
}

void Vfx::MarkActive(bool on) {
  isActive = on;
  // Only freeing is reported; an effect made outside a pool has no manager to tell.
  if (!on)
    if (VfxManager* m = pool_.get()) m->NoteFree(poolId_, poolIndex_);
}

void Vfx::Begin() {
  MarkActive(true);
  if (sr) sr->enabled = true;
}

void Vfx::End() {
  MarkActive(false);
  if (sr) sr->enabled = false;
  // The next user gets the effect at the origin, without leftover rotation or scale.
  ResetTransform();
}

void Vfx::ResetTransform() {
  auto& t = transform();
  t.SetPosition({0, 0, 0});
  t.SetRotation(0);
  t.localScale = {1, 1, 0};
}

}  // namespace tumbleberry
