// The continue countdown: one digit a second from 9, back hurrying it once
// the digit is in view, a continue that keeps the run, and the game over.
#include <gtest/gtest.h>

#include "persist/AchievementManager.h"
#include "screens/arcade/ContNumber.h"
#include "tests/screens/arcade/ArcadeFixture.h"

namespace arcade_test {
namespace {

using tumbleberry::Continue;

class ContinueTest : public ArcadeTest {
 protected:
  // The continue screen after a loss on stage 3, up to its first digit.
  Continue& AfterLoss() {
    NewRun(4);
    gd().arcadeCurStage = 3;
    gd().arcadeEnemies = {0, 1, 12, 2, 3, 5, 6, 10};
    gd().arcadeEnemyId2 = 7;
    Enter("Continue", 1.4f);
    return ScreenOf<Continue>();
  }
  int Shown(Continue& c) { return c.number ? c.number->idx : -1; }
  float DigitY(Continue& c) { return c.number ? c.number->transform().localPosition.y : 1e9f; }
};

TEST_F(ContinueTest, WithoutInputTheDigitsCountDownToGameOverAndTheMainMenu) {
  Continue& c = AfterLoss();
  std::vector<int> shown;
  for (int s = 0; s < 10; ++s) {
    Seconds(0.5f);
    shown.push_back(Shown(c));
    Seconds(0.5f);
  }
  EXPECT_EQ(shown, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  // 0 came 9 s after the countdown began (1 s ago); the cover closes 3.4 s
  // later and takes 1.2 s.
  EXPECT_FALSE(c.isActive);
  Seconds(2.4f + 1.2f - 0.2f);
  EXPECT_EQ(loads_["MainMenu"], 0);
  Seconds(0.4f);
  EXPECT_EQ(loads_["MainMenu"], 1);
  EXPECT_EQ(gd().arcadeCurStage, 3);
}

TEST_F(ContinueTest, ConfirmWhileZeroIsShownDoesNothing) {
  Continue& c = AfterLoss();
  Seconds(9.2f);
  ASSERT_EQ(Shown(c), 0);
  Tap(engine::Key::K);
  Seconds(4.8f);
  EXPECT_EQ(loads_["ArcadeEnemy"], 0);
  EXPECT_EQ(loads_["MainMenu"], 1);
  EXPECT_EQ(tumbleberry::AchievementManager::instance->continueCounter, 0);
}

TEST_F(ContinueTest, BackHurriesTheCountdownOnlyOnceTheDigitIsInView) {
  Continue& c = AfterLoss();
  Frames(2);
  ASSERT_EQ(Shown(c), 9);
  ASSERT_GT(DigitY(c), Continue::BACKBELOW);
  Tap(engine::Key::L);
  EXPECT_EQ(Shown(c), 9);
  Seconds(0.45f);  // landed
  ASSERT_LT(DigitY(c), Continue::BACKBELOW);
  Tap(engine::Key::L);
  EXPECT_EQ(Shown(c), 8);
  // The new digit drops in from the top, so back waits for it again.
  Tap(engine::Key::L);
  EXPECT_EQ(Shown(c), 8);
}

// A continue goes back to the ladder with the run as it was: same stage,
// same opponents; each continue counts once.
TEST_F(ContinueTest, ConfirmOrPauseRetriesTheSameStage) {
  for (engine::Key key : {engine::Key::K, engine::Key::Escape}) {
    SCOPED_TRACE(key == engine::Key::K ? "confirm" : "pause");
    loads_.clear();
    int before = tumbleberry::AchievementManager::instance ? tumbleberry::AchievementManager::instance->continueCounter : 0;
    Continue& c = AfterLoss();
    Seconds(2);
    Tap(key);
    EXPECT_FALSE(c.isActive);
    Tap(key);
    EXPECT_EQ(tumbleberry::AchievementManager::instance->continueCounter, before + 1);
    Seconds(1 + 1.2f + 0.2f);
    EXPECT_EQ(active(), "ArcadeEnemy");
    EXPECT_EQ(gd().arcadeCurStage, 3);
    EXPECT_EQ(gd().arcadeEnemies, (std::vector<int>{0, 1, 12, 2, 3, 5, 6, 10}));
    ASSERT_EQ(gd().players[1].size(), 1u);
    EXPECT_EQ(gd().players[1][0]->charId, 2);
  }
}

}  // namespace
}  // namespace arcade_test
