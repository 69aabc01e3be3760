/*
 * Hides or shows its object by alpha instead of deactivating it, so Update keeps running and the U
 * key can bring it back.
 */
#include "presentation/ScanLines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"
#include "engine/input/Input.h"

namespace tumbleberry {
namespace {

void SetAlpha(engine::GameObject& o, float a) {
  // Covers this object's own tintable components, not its children, and keeps their red, green and
  // blue.
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<engine::Tintable*>(c.get())) {
      engine::Color col = t->GetColor();
      col.a = a;
      t->SetColor(col);
    }
}

}  // namespace

void ScanLines::Awake() { SetAlpha(gameObject(), 0); }

void ScanLines::Toggle() {
  isHidden = !isHidden;
  SetAlpha(gameObject(), isHidden ? 0.f : 1.f);
}

void ScanLines::Update() {
  if (engine::Input::HasCurrent() && engine::Input::Current().GetKeyDown(engine::Key::U)) Toggle();
}

}  // namespace tumbleberry
