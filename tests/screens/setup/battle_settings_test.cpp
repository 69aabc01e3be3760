// Battle settings: the rows' wrap and value rules, and the teams it builds.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/setup/SetupFixture.h"

namespace setup_test {
namespace {

using namespace tumbleberry;
using engine::Key;

class BattleSettingsTest : public SetupTest {
 protected:
  BattleSettings& screen() { return ScreenOf<BattleSettings>(); }
};

TEST_F(BattleSettingsTest, EntryAlwaysShowsOneVersusOneAndTwoRoundsWithNextLit) {
  CreatePersistentManagers(rt_);
  gd().versusType = GameData::TWOVONE;
  gd().maxScore = 5;
  Enter("BattleSettings", 1.7f);
  EXPECT_EQ(gd().versusType, GameData::ONEVONE);
  EXPECT_EQ(gd().maxScore, 2);
  EXPECT_FALSE(screen().isActive);
  EXPECT_EQ(screen().currentSetting, -1);
  Seconds(0.2f);
  EXPECT_TRUE(screen().isActive);
  EXPECT_EQ(screen().currentSetting, BattleSettings::PROCEED);
}

TEST_F(BattleSettingsTest, UpAndDownWrapAtBothEnds) {
  Enter("BattleSettings");
  struct Step {
    Key key;
    int row;
  };
  for (Step s : {Step{Key::S, BattleSettings::PLAYER}, Step{Key::S, BattleSettings::ROUND},
                 Step{Key::S, BattleSettings::PROCEED}, Step{Key::W, BattleSettings::ROUND},
                 Step{Key::W, BattleSettings::PLAYER}, Step{Key::W, BattleSettings::PROCEED}}) {
    Tap(s.key);
    EXPECT_EQ(screen().currentSetting, s.row);
  }
}

TEST_F(BattleSettingsTest, ValuesCycleBothWays) {
  Enter("BattleSettings");
  Tap(Key::S);  // the versus row
  for (int want : {GameData::TWOVTWO, GameData::ONEVTWO, GameData::TWOVONE, GameData::ONEVONE}) {
    Tap(Key::D);
    EXPECT_EQ(gd().versusType, want);
  }
  Tap(Key::A);
  EXPECT_EQ(gd().versusType, GameData::TWOVONE);
  Tap(Key::S);  // the rounds row: 2, then up to 5 and round to 1
  for (int want : {3, 4, 5, 1, 2}) {
    Tap(Key::D);
    EXPECT_EQ(gd().maxScore, want);
  }
  Tap(Key::A);
  Tap(Key::A);
  EXPECT_EQ(gd().maxScore, BattleSettings::ROUNDCOUNT);
  // Only the chosen value shows in its slot.
  for (size_t i = 0; i < screen().roundValues.size(); ++i)
    EXPECT_EQ(screen().roundValues[i]->transform().localPosition.x == 0, static_cast<int>(i) == 4) << i;
}

TEST_F(BattleSettingsTest, AHeldDirectionRepeatsOncePerPacingInterval) {
  Enter("BattleSettings");
  Tap(Key::S);
  input_->SetKey(Key::D, true);
  Seconds(0.6f);  // acts at once, then each time the 0.22 s pacing ends
  input_->SetKey(Key::D, false);
  Frames(1);
  EXPECT_EQ(gd().versusType, 3);
}

TEST_F(BattleSettingsTest, ConfirmOnlyProceedsFromTheNextRowAndSidewaysThereDoesNothing) {
  Enter("BattleSettings");
  Tap(Key::D);  // on NEXT: no change, no pacing
  EXPECT_EQ(gd().versusType, GameData::ONEVONE);
  EXPECT_FALSE(screen().isSliding());
  Tap(Key::S);
  Tap(Key::K);  // confirm on the versus row
  Tap(Key::S);
  Tap(Key::K);  // and on the rounds row
  EXPECT_TRUE(screen().isActive);
  Seconds(2);
  EXPECT_EQ(active(), "BattleSettings");
}

TEST_F(BattleSettingsTest, ConfirmBuildsTheTeamsAndGoesToTeamSelect) {
  struct Case {
    int versus;
    size_t purple, yellow;
  };
  for (Case c : {Case{GameData::ONEVONE, 1, 1}, Case{GameData::TWOVTWO, 2, 2}, Case{GameData::ONEVTWO, 1, 2},
                 Case{GameData::TWOVONE, 2, 1}}) {
    Enter("BattleSettings");
    Tap(Key::S);
    for (int i = 0; i < c.versus; ++i) Tap(Key::D);
    Tap(Key::W);
    Tap(Key::K, 0);
    ASSERT_EQ(gd().players[0].size(), c.purple) << c.versus;
    ASSERT_EQ(gd().players[1].size(), c.yellow) << c.versus;
    // The first controller is purple's first place and the only person.
    EXPECT_EQ(gd().players[0][0].get(), gd().controllers[0].get());
    EXPECT_EQ(gd().players[0][0]->playerNumber, 1);
    EXPECT_EQ(gd().players[0][0]->teamId, 1);
    for (size_t t = 0; t < 2; ++t)
      for (size_t k = 0; k < gd().players[t].size(); ++k) {
        if (t == 0 && k == 0) continue;
        EXPECT_EQ(gd().players[t][k]->id, Controller::BOT);
        EXPECT_EQ(gd().players[t][k]->teamId, t == 0 ? 1 : -1);
      }
    // The cover closes after 0.2 s and takes 1.2 s; then the next scene loads.
    Seconds(1.3f);
    EXPECT_EQ(active(), "BattleSettings");
    Seconds(0.3f);
    EXPECT_EQ(active(), "TeamSelect") << c.versus;
  }
}

// The person who confirmed is the one put on purple: keyboard set 2's
// confirm key seats set 2; a tap on NEXT, which no controller pressed,
// seats the first controller.
TEST_F(BattleSettingsTest, WhoeverConfirmsIsPurplesFirstPlace) {
  struct Case {
    const char* how;
    size_t seated;
  };
  for (Case c : {Case{"key set 1", 0}, Case{"key set 2", 1}, Case{"tap", 0}}) {
    Enter("BattleSettings");
    std::string how = c.how;
    if (how == "tap") screen().OnConfirmClick();
    else Tap(how == "key set 1" ? Key::K : Key::Period, 0);
    ASSERT_EQ(gd().players[0].size(), 1u) << how;
    EXPECT_EQ(gd().players[0][0].get(), gd().controllers[c.seated].get()) << how;
    EXPECT_EQ(gd().players[0][0]->playerNumber, 1) << how;
    EXPECT_EQ(gd().players[1][0]->id, Controller::BOT) << how;
  }
}

TEST_F(BattleSettingsTest, BackAndEscapeGoToTheMainMenu) {
  for (Key key : {Key::L, Key::Escape}) {
    loads_.clear();
    Enter("BattleSettings");
    Tap(key, 1.6f);
    EXPECT_EQ(loads_["MainMenu"], 1);
  }
}

TEST_F(BattleSettingsTest, TouchArrowsChangeTheirRowAndLeaveTheHighlight) {
  Enter("BattleSettings");
  screen().OnChangeRoundClick(false);
  EXPECT_EQ(gd().maxScore, 3);
  EXPECT_EQ(screen().currentSetting, BattleSettings::PROCEED);
  Seconds(0.3f);
  screen().OnChangeModeClick(true);
  EXPECT_EQ(gd().versusType, GameData::TWOVONE);
  EXPECT_EQ(screen().currentSetting, BattleSettings::PROCEED);
  Seconds(0.3f);
  // Down from the lit row still goes where the player sees it go.
  Tap(Key::S);
  EXPECT_EQ(screen().currentSetting, BattleSettings::PLAYER);
  // The touch confirm proceeds from any row.
  screen().OnConfirmClick();
  EXPECT_FALSE(screen().isActive);
  EXPECT_EQ(gd().players[0].size(), 2u);
}

TEST_F(BattleSettingsTest, APointerOnAnArrowChangesTheValue) {
  Enter("BattleSettings");
  engine::GameObject* right = screen().arrows[1].get();
  int hit = -1;
  // The versus row's right arrow sits at the row's value slot plus the gap, on the panel.
  engine::Vec2 at{0, 0};
  for (engine::GameObject* o = right; o && o->transform().parent(); o = o->transform().parent()) {
    at.x += o->transform().localPosition.x;
    at.y += o->transform().localPosition.y;
  }
  hit = screen().taps.TargetAt(at);
  ASSERT_GE(hit, 0);
  input_->SetTouches({{0, {960 + at.x, 540 - at.y}, engine::Touch::Began}});
  Frames(1);
  EXPECT_EQ(gd().versusType, GameData::TWOVTWO);
}

}  // namespace
}  // namespace setup_test
