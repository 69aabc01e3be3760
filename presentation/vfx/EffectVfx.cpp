/*
 * Plays and stops the emitter that Init looks up, setting the active flag and resetting the
 * transform itself instead of calling Vfx's Begin and End.
 */
#include "presentation/vfx/EffectVfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

namespace tumbleberry {

void EffectVfx::Init() { ps = gameObject().GetComponentInChildren<engine::ParticleEmitter>(); }

void EffectVfx::Begin() {
  MarkActive(true);
  if (ps) ps->Play(true);
}

void EffectVfx::End() {
  MarkActive(false);
  ResetTransform();
  if (ps) ps->Stop(true);
}

}  // namespace tumbleberry
