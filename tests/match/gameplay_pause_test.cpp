// Pause and resume: time scale, which tweens hold, the windows in which a
// pause key counts, and the re-binding of fighters to new controllers.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "match/TimeScale.h"
#include "presentation/hud/GameCanvas.h"
#include "tests/match/GameplayFixture.h"

namespace gameplay_test {
namespace {

// Both sides are human and are picked here in the constructor, before any test calls Active, so
// each fighter has a controller that the pause key and the re-binding can act on.
class PauseTest : public GameplayTest {
 protected:
  PauseTest() { Humans(Character::ORLAN, Character::PELKA); }

  // Holds the key down for one frame and releases it for another, so two calls in a row count as
  // two separate presses. Each call therefore uses up two frames of whichever window is being
  // measured.
  void PressEscape() {
    input_->SetKey(engine::Key::Escape, true);
    Frames(1);
    input_->SetKey(engine::Key::Escape, false);
    Frames(1);
  }
};

TEST_F(PauseTest, PauseHoldsGameTimeButNotMinionTimers) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  auto& tweens = rt_.tweens();
  engine::GameObject* thing = rt_.CreateObject("Thing");
  engine::GameObject* minion = rt_.CreateObject("MinionLike");
  minion->tag = "Minion";
  // These two tweens share distance, duration and game clock, so the "Minion" tag set above is
  // what keeps the second one playing while the first one holds.
  engine::Tween held = tweens.MoveX(thing, 10, 5).SetClock(engine::Clock::Game);
  engine::Tween kept = tweens.MoveX(minion, 10, 5).SetClock(engine::Clock::Game);
  engine::Tween real = tweens.MoveX(rt_.CreateObject("Menu"), 10, 5).SetClock(engine::Clock::Real);
  float timeLeft = g.gameTime;

  g.Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(g.isActive);
  EXPECT_TRUE(TimeScale::instance->gamePaused);
  EXPECT_TRUE(Background::instance->gamePaused);
  EXPECT_TRUE(g.canvas->endMenuActive);
  EXPECT_FALSE(held.IsPlaying());
  EXPECT_TRUE(kept.IsPlaying());
  EXPECT_TRUE(real.IsPlaying());
  Seconds(1);
  // An exact comparison on purpose: a single countdown step during the paused second would show up
  // here.
  EXPECT_EQ(g.gameTime, timeLeft);

  g.Resume();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(held.IsPlaying());
  EXPECT_FALSE(TimeScale::instance->gamePaused);
  EXPECT_FALSE(g.canvas->endMenuActive);
  // Resume restores the time scale at once but hands back control a moment later, so a resumed
  // round is still inactive here and becomes active within the next 0.05 s.
  EXPECT_FALSE(g.isActive);
  Seconds(0.05f);
  EXPECT_TRUE(g.isActive);
}

TEST_F(PauseTest, PauseKeyIsIgnoredRightAfterAPauseOrAResume) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  PressEscape();
  ASSERT_EQ(engine::Time::timeScale(), 0);
  PressEscape();  // within 0.4 s of the pause
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Time scale is 0 here, so this wait only helps if the window after a pause is counted in real
  // time.
  Seconds(0.4f);
  EXPECT_TRUE(g.isPauseReady);
  PressEscape();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  PressEscape();  // within 0.2 s of the resume
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Seconds(0.2f);
  PressEscape();
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(PauseTest, NoPauseOnceTheRoundIsDecided) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  // Emptying one team's hit points decides the round before the key arrives. The check below only
  // rules out a stopped clock, so a slowed one passes too.
  g.SetHp(&g.teams[0], 0);
  PressEscape();
  EXPECT_NE(engine::Time::timeScale(), 0);
  EXPECT_FALSE(g.canvas->endMenuActive);
}

TEST_F(PauseTest, TimeResetDuringThePauseLeavesTimeStopped) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  // Starts a freeze whose return to normal speed falls due 0.1 s later, inside the 0.3 s wait
  // below. That late reset must not restart a paused game.
  TimeScale::instance->SetTimeScale(0, 0.1f);
  g.Pause();
  Seconds(0.3f);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(PauseTest, ResumeBindsTheFightersToTheNewControllersBySlot) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* purple = g.teams[0].chars[0].get();
  Character* yellow = g.teams[1].chars[0].get();
  ASSERT_EQ(purple->conSlotNumber, 0);
  ASSERT_EQ(yellow->conSlotNumber, 1);
  g.Pause();
  gd_->InitControllers();  // a device change rebuilds every controller
  Frames(1);
  ASSERT_FALSE(purple->player);  // the old controllers are gone
  Seconds(0.4f);
  g.Resume();
  Controller* p = purple->player.get();
  Controller* y = yellow->player.get();
  // Stops the test before the pointers are dereferenced below if either fighter was left unbound.
  ASSERT_TRUE(p && y);
  // The slot number is the index into the new list and the player number is one more: slot 0 gives
  // controllers[0] and player 1, slot 1 gives controllers[1] and player 2.
  EXPECT_EQ(p, gd_->controllers[0].get());
  EXPECT_EQ(y, gd_->controllers[1].get());
  EXPECT_EQ(p->playerNumber, 1);
  EXPECT_EQ(y->playerNumber, 2);
  EXPECT_EQ(p->teamId, Team::PURPLE);
  EXPECT_EQ(y->charId, Character::PELKA);
  // The fighter, the round's team and the game data each keep their own reference to the
  // controller, and all three must name the new one.
  EXPECT_EQ(g.teams[0].players[0].get(), p);
  EXPECT_EQ(gd_->players[1][0].get(), y);
  EXPECT_FALSE(gd_->controllerUpdate);
}

TEST_F(PauseTest, LosingAControllerPausesTheRound) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  // Raises the flag by hand instead of unplugging a device. One frame must consume it, pause the
  // round and leave controllerUpdate set, which a later Resume clears.
  gd_->controllerChange = true;
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(g.isActive);
  EXPECT_FALSE(gd_->controllerChange);
  EXPECT_TRUE(gd_->controllerUpdate);
}

TEST_F(PauseTest, CloseClearsThePauseAndLeavesForTheNextScene) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  // A score other than zero, so that the reset by Close can be seen.
  Gameplay::scores = {1, 0};
  g.Pause();
  g.Close("MainMenu", 0, true);
  EXPECT_FALSE(TimeScale::instance->gamePaused);
  EXPECT_EQ(Gameplay::scores, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(gd_->curRound, 1);
  EXPECT_FALSE(SoundManager::instance->isBattle);
  EXPECT_EQ(ScreenTransititon::instance->pendingScene, "MainMenu");
  // Sets the clock running by hand, so the wait for the scene change does not depend on which
  // clock the transition uses.
  engine::Time::SetTimeScale(1);
  Seconds(1.5f);
  EXPECT_EQ(rt_.scenes().activeName(), "MainMenu");
}

}  // namespace
}  // namespace gameplay_test
