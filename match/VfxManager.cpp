#include "match/VfxManager.h"

#include "engine/core/Singleton.h"
#include "match/Vfx.h"

namespace tumbleberry {

void VfxManager::Awake() { engine::KeepFirstInstance(instance, *this, false); }

void VfxManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

Vfx* VfxManager::GetVfx(int id) {
  if (id < 0 || id >= COUNT) return nullptr;
  auto& pool = lists[id];
  for (auto& ref : pool)
    if (Vfx* v = ref.get(); v && !v->isActive) return v;
  const engine::Template& pre = templates[id];
  if (!pre) return nullptr;
  engine::GameObject* obj = pre.Instantiate({0, 0, 0});
  Vfx* v = obj->GetComponent<Vfx>();
  if (!v) v = &obj->AddComponent<Vfx>();
  pool.emplace_back(v);
  return v;
}

}  // namespace tumbleberry
