#include "input/KeyCombo.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "input/Controller.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;
using engine::Key;

namespace {

class KeyComboTest : public testing_support::GameTest {
 protected:
  KeyComboTest() { rt_.CreateObject("GameData")->AddComponent<GameData>(); }
  // Holds `key` (or nothing) for `frames` frames and counts the completions.
  int Hold(KeyCombo& combo, Key key, int frames) {
    int done = 0;
    if (key != Key::Unknown) input_->SetKey(key, true);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (combo.Check()) ++done;
    }
    if (key != Key::Unknown) input_->SetKey(key, false);
    return done;
  }
  static KeyCombo Eight() { return KeyCombo({"up", "up", "down", "down", "left", "right", "left", "right"}); }
};

TEST_F(KeyComboTest, EightStepsWithShortPausesCompleteOnceOnTheLastStep) {
  KeyCombo combo = Eight();
  const Key keys[] = {Key::W, Key::W, Key::S, Key::S, Key::A, Key::D, Key::A, Key::D};
  int done = 0;
  for (int i = 0; i < 8; ++i) {
    done += Hold(combo, keys[i], 1);
    if (i < 7) {
      EXPECT_EQ(done, 0);
      done += Hold(combo, Key::Unknown, 20);  // a third of a second between steps
    }
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(combo.currentIndex, 0);
}

TEST_F(KeyComboTest, ALongPauseStartsOver) {
  KeyCombo combo = Eight();
  Hold(combo, Key::W, 1);
  Hold(combo, Key::Unknown, 40);  // two thirds of a second
  EXPECT_EQ(combo.currentIndex, 0);
}

TEST_F(KeyComboTest, HoldingTheFirstDirectionKeepsRestartingAtStepOne) {
  KeyCombo combo({"up", "down"});
  Hold(combo, Key::W, 60);  // one second: "up" keeps matching after each timeout
  EXPECT_EQ(combo.currentIndex, 1);
  EXPECT_EQ(Hold(combo, Key::S, 1), 1);
}

}  // namespace
