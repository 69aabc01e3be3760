#pragma once
// The set-up screens in a runtime of their own: the three screens built as
// the game builds them, every other scene a marker that records its load,
// and helpers to press the keyboard sets' keys.
#include <string>

#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "presentation/background/Background.h"
#include "screens/front/BootScene.h"
#include "screens/setup/BattleSettings.h"
#include "screens/setup/StageSelect.h"
#include "screens/setup/TeamSelect.h"
#include "tests/support/ScreenFixture.h"

namespace setup_test {

class SetupTest : public testing_support::ScreenTest {
 protected:
  SetupTest() {
    RegisterScreen("BattleSettings", tumbleberry::BuildBattleSettings);
    RegisterScreen("StageSelect", tumbleberry::BuildStageSelect);
    RegisterScreen("TeamSelect", tumbleberry::BuildTeamSelect);
    RegisterStandIns({"MainMenu", "Title", "CharSelect", "Gameplay"});
  }
  ~SetupTest() override {
    tumbleberry::Constant::EXPOMODE = false;
    tumbleberry::Constant::DEMOMODE = false;
  }

  // Starts `scene` and waits until it reads input.
  void Enter(const std::string& scene, float seconds = 2.1f) {
    tumbleberry::CreatePersistentManagers(rt_);
    rt_.scenes().LoadNow(scene);
    Seconds(seconds);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // A key down for one frame, then up, then time for the screen's pacing.
  void Tap(engine::Key key, float after = 0.3f) {
    input_->SetKey(key, true);
    Frames(1);
    input_->SetKey(key, false);
    Seconds(after);
  }
};

}  // namespace setup_test
