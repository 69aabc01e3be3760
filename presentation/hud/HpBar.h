#pragma once
// One pip of a goal's hit points on the HUD; losing it plays its break effect.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
}

namespace tumbleberry {

class HpBar : public engine::Component {
 public:
  // The break effect object, shown when the pip is lost.
  engine::ObjectRef vfx;
  engine::Image* image = nullptr;
  bool isVisible = true;

  void Awake() override;
  // Shows or loses the pip; only a change of state does anything.
  void Show(bool show);
  // Times the break effect was started, for tests.
  int breaks() const { return breaks_; }

 private:
  int breaks_ = 0;
};

}  // namespace tumbleberry
