#pragma once
// The arcade screens in a runtime of their own: the ladder, continue and
// story scenes built as the game builds them, every other scene a marker
// that records its load, and an arcade run set up as character select
// leaves it.
#include <map>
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
#include "tests/support/GameFixture.h"

namespace arcade_test {

class ArcadeTest : public testing_support::GameTest {
 protected:
  ArcadeTest() {
    auto reg = [this](const char* name, void (*build)(engine::Runtime&)) {
      rt_.scenes().Register(name, [build](engine::Runtime& r) {
        tumbleberry::CreatePersistentManagers(r);
        build(r);
      });
    };
    reg("ArcadeEnemy", tumbleberry::BuildArcadeEnemy);
    reg("Continue", tumbleberry::BuildContinue);
    reg("Story", tumbleberry::BuildStory);
    for (const char* s : {"MainMenu", "Gameplay"})
      rt_.scenes().Register(s, [this, s](engine::Runtime& r) {
        tumbleberry::CreatePersistentManagers(r);
        ++loads_[s];
      });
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
  tumbleberry::GameData& gd() { return *tumbleberry::GameData::instance; }
  std::string active() { return rt_.scenes().activeName(); }
  template <class T>
  T& ScreenOf() {
    T* s = rt_.FindObjectOfType<T>();
    EXPECT_NE(s, nullptr);
    return *s;
  }

  std::map<std::string, int> loads_;
};

}  // namespace arcade_test
