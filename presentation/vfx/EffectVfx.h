#pragma once
// A pooled particle burst: Begin plays the emitter (with its children), End stops it.
#include "match/Vfx.h"

namespace engine {
class ParticleEmitter;
}

namespace tumbleberry {

class EffectVfx : public Vfx {
 public:
  engine::ParticleEmitter* ps = nullptr;

  void Init() override;
  void Begin() override;
  void End() override;
};

}  // namespace tumbleberry
