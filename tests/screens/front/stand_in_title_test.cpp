/*
 * Runs the title scene through real frames with scripted keys, and counts how often a match is
 * prepared and how often the Gameplay scene loads.
 */
#include "screens/front/StandInTitle.h"

#include <gtest/gtest.h>

#include "screens/front/BootScene.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class StandInTitleTest : public testing_support::GameTest {
 protected:
  StandInTitleTest() {
    rt_.scenes().Register("Title", [](engine::Runtime& r) {
      CreatePersistentManagers(r);
      BuildStandInTitle(r);
    });
    rt_.scenes().Register("Gameplay", [this](engine::Runtime&) { ++matches_; });
    // Returning true lets the title go on to Gameplay.
    StandInTitle::prepareMatch = [this] {
      ++prepared_;
      return true;
    };
  }
  // The hook is static and its lambda holds this fixture, so it is cleared before the counters it
  // increments go away.
  ~StandInTitleTest() override { StandInTitle::prepareMatch = nullptr; }
  int prepared_ = 0;
  int matches_ = 0;
};

TEST_F(StandInTitleTest, AnyKeyStartsOneMatch) {
  rt_.scenes().LoadNow("Title");
  Frames(5);
  EXPECT_EQ(prepared_, 0);
  input_->SetKey(engine::Key::K, true);
  Frames(1);
  input_->SetKey(engine::Key::J, true);  // a second press while leaving changes nothing
  Frames(200);
  EXPECT_EQ(prepared_, 1);
  EXPECT_EQ(matches_, 1);
}

TEST_F(StandInTitleTest, EscapeLeavesTheGame) {
  rt_.scenes().LoadNow("Title");
  Frames(2);
  input_->SetKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_TRUE(rt_.quitRequested());
  EXPECT_EQ(prepared_, 0);
}

}  // namespace
