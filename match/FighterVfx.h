#pragma once
// Pooled effects as the fighters and their summons start them: taken from the
// scene's effect provider, placed, scaled and begun in one call.
#include "engine/core/Math.h"

namespace tumbleberry {

class Vfx;

// Begins a free effect of number `vfxId` at world position `at` with local
// scale `scale`; nullptr when the scene has no effect provider. The pool owns it.
Vfx* StartVfx(int vfxId, engine::Vec3 at, engine::Vec3 scale = {1, 1, 0});

}  // namespace tumbleberry
