/*
 * Passes one alpha to every descendant, depth first, leaving the root itself out, and keeps it for
 * GetColor to report.
 */
#include "ui/FadeGroup.h"

#include "engine/core/GameObject.h"
#include "ui/Tint.h"

namespace tumbleberry {
namespace {

void FadeTree(engine::GameObject& o, float alpha) {
  for (engine::GameObject* child : o.transform().children()) {
    SetAlphaOf(*child, alpha);
    FadeTree(*child, alpha);
  }
}

}  // namespace

void FadeGroup::SetColor(engine::Color c) {
  alpha_ = c.a;
  FadeTree(gameObject(), alpha_);
}

}  // namespace tumbleberry
