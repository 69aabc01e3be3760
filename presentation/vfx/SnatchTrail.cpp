/*
 * Restores full alpha so that a fade from this use does not carry over.
 */
#include "presentation/vfx/SnatchTrail.h"

#include "engine/render/SpriteRenderer.h"

namespace tumbleberry {

void SnatchTrail::End() {
  if (sr) sr->color.a = 1;
  Vfx::End();
}

}  // namespace tumbleberry
