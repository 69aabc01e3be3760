/*
 * Assigns starting values to static members of four classes; no runtime owns them, so making a new
 * Runtime would not reset them.
 */
#include "app/RunStatics.h"

#include "data/Constant.h"
#include "input/Controller.h"
#include "match/Gameplay.h"
#include "persist/Splash.h"

namespace tumbleberry {

void RunStatics::Reset() {
  Gameplay::scores = {0, 0};
  Splash::coin = 0;
  Controller::enableDashLR = true;
  Controller::lastActiveCon = {};
  Constant::VERSION.clear();
  Constant::DEBUGMODE = Constant::CHEATMODE = Constant::EXPOMODE = Constant::DEMOMODE = false;
  Constant::SWITCHMODE = Constant::PSMODE = false;
}

}  // namespace tumbleberry
