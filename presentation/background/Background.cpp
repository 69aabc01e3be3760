/*
 * Registers the first instance as both Background and Backdrop, and shows one planet by switching
 * the others off.
 */
#include "presentation/background/Background.h"

#include "engine/core/Singleton.h"

namespace tumbleberry {

void Background::Awake() {
  if (!engine::KeepFirstInstance(instance, *this)) return;
  Backdrop::instance = this;
  SetId(EARTH);
}

void Background::OnDestroy() {
  engine::ReleaseInstance(instance, *this);
  engine::ReleaseInstance<Backdrop>(Backdrop::instance, *this);
}

void Background::SetId(int _id) {
  id = _id;
  // An id past the end hides them all; an empty slot is skipped.
  for (size_t i = 0; i < planets.size(); ++i)
    if (engine::GameObject* p = planets[i].get()) p->SetActive(static_cast<int>(i) == id);
}

}  // namespace tumbleberry
