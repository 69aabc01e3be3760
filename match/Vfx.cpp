#include "match/Vfx.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace tumbleberry {

void Vfx::Init() { sr = gameObject().GetComponent<engine::SpriteRenderer>(); }

void Vfx::Begin() {
  isActive = true;
  if (sr) sr->enabled = true;
}

void Vfx::End() {
  isActive = false;
  if (sr) sr->enabled = false;
  ResetTransform();
}

void Vfx::ResetTransform() {
  auto& t = transform();
  t.SetPosition({0, 0, 0});
  t.SetRotation(0);
  t.localScale = {1, 1, 0};
}

}  // namespace tumbleberry
