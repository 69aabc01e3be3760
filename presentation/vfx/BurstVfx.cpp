/*
 * Restarts the animation, then has every direct child with an emitter throw `sparks` particles;
 * deeper descendants are not searched.
 */
#include "presentation/vfx/BurstVfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"

namespace tumbleberry {

void BurstVfx::Begin() {
  AnimatedVfx::Begin();
  for (engine::GameObject* child : transform().children())
    if (auto* ps = child->GetComponent<engine::ParticleEmitter>()) ps->Emit(sparks);
}

}  // namespace tumbleberry
