/*
 * Rewrites only the alpha of the object's own Tintable components, keeping their colour; child
 * objects are not visited.
 */
#include "ui/Tint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"

namespace tumbleberry {

void SetAlphaOf(engine::GameObject& o, float alpha) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<engine::Tintable*>(c.get())) {
      engine::Color col = t->GetColor();
      col.a = alpha;
      t->SetColor(col);
    }
}

}  // namespace tumbleberry
