/*
 * Takes a pooled effect, places and scales it before it begins, and returns nullptr when no
 * provider or effect is available.
 */
#include "match/FighterVfx.h"

#include "match/Vfx.h"
#include "match/VfxManager.h"

namespace tumbleberry {

Vfx* StartVfx(int vfxId, engine::Vec3 at, engine::Vec3 scale) {
  if (!VfxManager::instance) return nullptr;
  Vfx* v = VfxManager::instance->GetVfx(vfxId);
  if (!v) return nullptr;
  v->transform().SetPosition(at);
  v->transform().localScale = scale;
  v->Begin();
  return v;
}

}  // namespace tumbleberry
