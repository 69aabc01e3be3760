/*
 * Builds an object's local-to-world map by recursion, applying its own transform first, then each
 * parent's.
 */
#include "engine/render/Affine2.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine2 Affine2::LocalToWorld(const Transform& t) {
  Affine2 local = TRS(t.localPosition.xy(), t.localRotation, {t.localScale.x, t.localScale.y});
  GameObject* p = t.parent();
  return p ? LocalToWorld(p->transform()) * local : local;
}

}  // namespace engine
