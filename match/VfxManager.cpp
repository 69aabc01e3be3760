/*
 * Lends out effects from pools that grow on demand, remembering for each pool where the search for
 * a free one should start.
 */
#include "match/VfxManager.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "match/Vfx.h"

namespace tumbleberry {

void VfxManager::Awake() { engine::KeepFirstInstance(instance, *this, false); }

void VfxManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

Vfx* VfxManager::GetVfx(int id) {
  if (id < 0 || id >= COUNT) return nullptr;
  auto& pool = lists[id];
  // A reference, so the loop's progress is kept. It stops on the free slot without passing it, as
  // the caller has not begun the effect yet.
  size_t& from = firstFree_[id];
  for (; from < pool.size(); ++from)
    if (Vfx* v = pool[from].get(); v && !v->isActive) return v;
  const engine::Template& pre = templates[id];
  if (!pre) return nullptr;
  engine::GameObject* obj = pre.Instantiate({0, 0, 0});
  Vfx* v = obj->GetComponent<Vfx>();
  if (!v) v = &obj->AddComponent<Vfx>();
  pool.emplace_back(v);
  v->JoinPool(*this, id, pool.size() - 1);
  return v;
}

void VfxManager::NoteFree(int id, size_t index) {
  // Moves the start back only: with 5 stored, freeing slot 2 gives 2, and freeing slot 8 leaves 5.
  if (id >= 0 && id < COUNT) firstFree_[id] = std::min(firstFree_[id], index);
}

}  // namespace tumbleberry
