#pragma once
// After a lost arcade fight: a countdown from 9 to 0. Confirm or pause
// before it ends retries the same stage against the same opponents; back
// hurries the countdown on once the digit has dropped into view; at 0 the
// game is over and the main menu follows.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "ui/Screen.h"

namespace engine {
class Runtime;
}

namespace tumbleberry {

class ContNumber;

class Continue : public Screen {
 public:
  static constexpr float UNIT = 40;  // canvas pixels of one world unit
  static constexpr float DIGITX = 15 * UNIT;
  static constexpr float DIGITTOP = 20 * UNIT;
  static constexpr float DIGITBOTTOM = -20 * UNIT;
  // Back hurries the countdown only once the digit is below this height.
  static constexpr float BACKBELOW = 4 * UNIT;

  engine::ObjectRef labelContinue;
  engine::ObjectRef labelOver;
  engine::ObjectRef coverWhite;
  engine::ObjectRef digitParent;
  // Makes one digit under `digitParent`.
  std::function<ContNumber*(engine::GameObject* parent)> numberPre;
  int timeLeft = 9;
  engine::Ref<ContNumber> number;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Activate() override;
  void CountDown();
};

void BuildContinue(engine::Runtime& rt);

}  // namespace tumbleberry
