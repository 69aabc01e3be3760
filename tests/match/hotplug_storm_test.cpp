// Gamepads plugged in and pulled out every few frames during a match, with the players
// pressing buttons and resuming from the pause menu all the while.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Time.h"
#include "tests/match/GameplayFixture.h"

namespace gameplay_test {
namespace {

class HotPlugStormTest : public GameplayTest {
 protected:
  // Every human fighter is driven by a live controller of the current list.
  bool FightersBound(const Gameplay& g) const {
    for (const auto& team : g.teams)
      for (const auto& ref : team.chars) {
        const Character* c = ref.get();
        if (!c) continue;
        const Controller* p = c->player.get();
        if (!p) return false;
        bool listed = false;
        for (const auto& h : gd_->controllers) listed = listed || h.get() == p;
        if (!listed) return false;
      }
    return true;
  }
};

TEST_F(HotPlugStormTest, NoCrashAndEveryChangePausesAndRebindsTheMatch) {
  Humans(Character::ORLAN, Character::PELKA);
  Active(Gameplay::CLASSIC);
  std::mt19937 random(16);
  bool connected[5] = {};
  const char* names[] = {"", "Pad One", "Wireless Controller", "Pad Three", "Pad Four"};
  int changes = 0, resumes = 0, unboundWhileActive = 0;
  // Rounds end and the scene reloads meanwhile: the director is looked up every frame.
  for (int frame = 0; frame < 3000; ++frame) {
    Gameplay* g = Gameplay::instance;
    if (!g || g->isGameOver) break;
    if (frame % (3 + static_cast<int>(random() % 5)) == 0) {
      int pad = 1 + static_cast<int>(random() % 4);
      if (connected[pad]) input_->DisconnectJoystick(pad);
      else input_->ConnectJoystick(pad, names[pad]);
      connected[pad] = !connected[pad];
      ++changes;
    }
    // Players press smash, the shoulders and start (which pauses and resumes); the menus'
    // confirm and back buttons stay untouched, or the pause menu would leave the match.
    const int pressed[] = {2, 4, 5, 7, 9};
    for (int pad = 1; pad <= 4; ++pad)
      if (connected[pad]) input_->SetJoystickButton(pad, pressed[random() % 5], random() % 2 == 0);
    input_->SetKey(engine::Key::J, random() % 2 == 0);
    // A paused match is resumed from its menu a little later, as a player would.
    if (!g->isActive && g->isPauseReady && engine::Time::timeScale() == 0 && random() % 20 == 0) {
      g->Resume();
      ++resumes;
    }
    Frames(1);
    g = Gameplay::instance;
    if (!g) continue;
    // The device check runs every second frame and the pause waits 0.2 s for its ready
    // flag; beyond that, a running match never leaves a fighter without its controller.
    if (g->isActive && !FightersBound(*g)) ++unboundWhileActive;
    else unboundWhileActive = 0;
    ASSERT_LE(unboundWhileActive, 20) << "frame " << frame << ": a fighter lost its controller and the match ran on";
  }
  EXPECT_GT(changes, 300);
  EXPECT_GT(resumes, 10);

  // The storm over: the match pauses for the last change, resumes bound, and plays on.
  for (int pad = 1; pad <= 4; ++pad) input_->SetJoystickButton(pad, 7, false);
  Seconds(1);
  Gameplay* g = Gameplay::instance;
  ASSERT_TRUE(g);
  if (!g->isActive && !g->isGameOver) g->Resume();
  Seconds(1);
  ASSERT_EQ(g, Gameplay::instance);
  EXPECT_TRUE(g->isActive || g->isGameOver);
  EXPECT_TRUE(FightersBound(*g)) << "a change that came just after a resume was missed: controllers rebuilt "
                                 << gd_->controllerUpdate << ", paused " << !g->isActive;
}

}  // namespace
}  // namespace gameplay_test
