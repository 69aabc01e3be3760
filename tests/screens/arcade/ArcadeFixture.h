#pragma once
// The arcade screens in a runtime of their own: the ladder, continue and
// story scenes built as the game builds them, every other scene a marker
// that records its load, and an arcade run set up as character select
// leaves it.
#include <string>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "input/Controller.h"
#include "persist/TextData.h"
#include "screens/arcade/ArcadeEnemy.h"
#include "screens/arcade/ArcadeStart.h"
#include "screens/arcade/Continue.h"
#include "screens/arcade/Story.h"
#include "screens/front/BootScene.h"
#include "tests/support/ScreenFixture.h"

namespace arcade_test {

class ArcadeTest : public testing_support::ScreenTest {
 protected:
  ArcadeTest() {
    RegisterScreen("ArcadeEnemy", tumbleberry::BuildArcadeEnemy);
    RegisterScreen("Continue", tumbleberry::BuildContinue);
    RegisterScreen("Story", tumbleberry::BuildStory);
    RegisterStandIns({"MainMenu", "Gameplay"});
  }

  // A new run with `fighter`, as character select starts it.
  void NewRun(int fighter) {
    tumbleberry::CreatePersistentManagers(rt_);
    if (auto* td = tumbleberry::TextData::instance; td && td->data.stage.empty()) td->LoadTextData();
    ASSERT_TRUE(tumbleberry::StartArcadeRun(fighter));
  }
  // Starts `scene` now and plays `seconds`.
  void Enter(const std::string& scene, float seconds) {
    tumbleberry::CreatePersistentManagers(rt_);
    rt_.scenes().LoadNow(scene);
    Seconds(seconds);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // A key down for one frame, then up.
  void Tap(engine::Key key) {
    input_->SetKey(key, true);
    Frames(1);
    input_->SetKey(key, false);
    Frames(1);
  }
};

}  // namespace arcade_test
