// Team select: joining and leaving per versus type, the computers that fill
// the free places, the player numbers and a controller change.
#include <gtest/gtest.h>

#include "screens/setup/PadGlyphs.h"
#include "screens/setup/SetupLook.h"
#include "tests/screens/setup/SetupFixture.h"

namespace setup_test {
namespace {

using namespace tumbleberry;
using engine::Key;

class TeamSelectTest : public SetupTest {
 protected:
  TeamSelect& screen() { return ScreenOf<TeamSelect>(); }
  void EnterWith(int versus) {
    CreatePersistentManagers(rt_);
    gd().versusType = versus;
    Enter("TeamSelect");
  }
  // Through battle settings with its confirm pressed on `confirm`, until team select reads input.
  void ComeFromBattleSettings(Key confirm, int versus) {
    Enter("BattleSettings");
    gd().versusType = versus;
    Tap(confirm, 0);
    Seconds(1.5f);
    ASSERT_EQ(active(), "TeamSelect");
    Seconds(1.9f);
    ASSERT_TRUE(screen().isActive);
  }
  float ArrowAlpha(int i) { return setup::Alpha(screen().arrows[static_cast<size_t>(i)].get()); }
  engine::Vec3 IconAt(int i) { return screen().iconControl[static_cast<size_t>(i)]->transform().localPosition; }
  engine::Vec3 SlotAt(int s) { return screen().textCom[static_cast<size_t>(s)]->transform().localPosition; }
  float SlotAlpha(int s) { return setup::Alpha(screen().textCom[static_cast<size_t>(s)].get()); }
  Controller* key(int k) { return gd().controllers[static_cast<size_t>(k)].get(); }
};

TEST_F(TeamSelectTest, EveryControllerStartsInTheCentreWithBothTeamsEmpty) {
  EnterWith(GameData::TWOVTWO);
  ASSERT_EQ(screen().iconControl.size(), 2u);  // the two keyboard sets
  EXPECT_EQ(screen().arrows.size(), 4u);
  EXPECT_TRUE(gd().players[0].empty());
  EXPECT_TRUE(gd().players[1].empty());
  // A column centred on y = 2 units.
  EXPECT_FLOAT_EQ(IconAt(0).y, 4 * TeamSelect::UNIT);
  EXPECT_FLOAT_EQ(IconAt(1).y, 0);
  for (int s = 0; s < 4; ++s) EXPECT_FLOAT_EQ(SlotAlpha(s), 1) << s;
}

TEST_F(TeamSelectTest, SlotsFollowTheVersusType) {
  struct Case {
    int versus;
    bool shown[4];
  };
  for (Case c : {Case{GameData::ONEVONE, {true, true, false, false}}, Case{GameData::TWOVTWO, {true, true, true, true}},
                 Case{GameData::ONEVTWO, {true, true, false, true}}, Case{GameData::TWOVONE, {true, true, true, false}}}) {
    EnterWith(c.versus);
    for (int s = 0; s < 4; ++s)
      EXPECT_EQ(std::abs(SlotAt(s).x) < 960, c.shown[s]) << "versus " << c.versus << " slot " << s;
  }
}

TEST_F(TeamSelectTest, JoiningStopsAtTheTeamSizeAndNeverCrossesInOneStep) {
  EnterWith(GameData::ONEVONE);
  Tap(Key::A);  // key set 1 to purple
  EXPECT_EQ(key(0)->teamId, 1);
  ASSERT_EQ(gd().players[0].size(), 1u);
  EXPECT_FLOAT_EQ(SlotAlpha(0), 0);
  EXPECT_FLOAT_EQ(IconAt(0).x, SlotAt(0).x);
  Tap(Key::A);  // further left: nothing
  EXPECT_EQ(gd().players[0].size(), 1u);
  Tap(Key::Left);  // key set 2: purple is full, refused without a slide
  EXPECT_EQ(key(1)->teamId, 0);
  EXPECT_FALSE(screen().isSliding[1]);
  Tap(Key::Right);
  EXPECT_EQ(key(1)->teamId, -1);
  Tap(Key::D);  // purple back to the centre, not over to yellow
  EXPECT_EQ(key(0)->teamId, 0);
  EXPECT_TRUE(gd().players[0].empty());
  EXPECT_FLOAT_EQ(SlotAlpha(0), 1);
  EXPECT_FLOAT_EQ(IconAt(0).x, 0);
}

TEST_F(TeamSelectTest, WhenTheFirstOfTwoLeavesTheOtherMovesUp) {
  EnterWith(GameData::TWOVTWO);
  Tap(Key::A);
  Tap(Key::Left);
  EXPECT_FLOAT_EQ(IconAt(1).y, SlotAt(2).y);  // second place
  EXPECT_FLOAT_EQ(SlotAlpha(2), 0);
  Tap(Key::D);  // the first leaves
  ASSERT_EQ(gd().players[0].size(), 1u);
  EXPECT_EQ(gd().players[0][0].get(), key(1));
  EXPECT_FLOAT_EQ(IconAt(1).y, SlotAt(0).y);
  EXPECT_FLOAT_EQ(SlotAlpha(0), 0);
  EXPECT_FLOAT_EQ(SlotAlpha(2), 1);
}

TEST_F(TeamSelectTest, TwoControllersMoveInTheSameFrame) {
  EnterWith(GameData::TWOVTWO);
  input_->SetKey(Key::A, true);
  input_->SetKey(Key::Right, true);
  Frames(1);
  EXPECT_TRUE(screen().isSliding[0]);
  EXPECT_TRUE(screen().isSliding[1]);
  input_->SetKey(Key::A, false);
  input_->SetKey(Key::Right, false);
  Seconds(0.3f);
  EXPECT_EQ(key(0)->teamId, 1);
  EXPECT_EQ(key(1)->teamId, -1);
}

TEST_F(TeamSelectTest, ConfirmFillsFreePlacesWithComputersAndNumbersThePeople) {
  EnterWith(GameData::TWOVTWO);
  Tap(Key::D);      // key set 1 to yellow
  Tap(Key::Left);   // key set 2 to purple
  Tap(Key::K, 0);
  ASSERT_EQ(gd().players[0].size(), 2u);
  ASSERT_EQ(gd().players[1].size(), 2u);
  EXPECT_EQ(gd().players[0][0].get(), key(1));
  EXPECT_EQ(gd().players[1][0].get(), key(0));
  EXPECT_EQ(key(1)->playerNumber, 1);  // purple place 1 first
  EXPECT_EQ(key(0)->playerNumber, 2);
  EXPECT_EQ(gd().players[0][1]->id, Controller::BOT);
  EXPECT_EQ(gd().players[0][1]->teamId, 1);
  EXPECT_EQ(gd().players[1][1]->teamId, -1);
  Seconds(1.6f);
  EXPECT_EQ(active(), "StageSelect");
}

TEST_F(TeamSelectTest, NobodyOnATeamGivesTwoComputerTeams) {
  EnterWith(GameData::ONEVTWO);
  key(0)->playerNumber = 7;
  Tap(Key::K, 0);
  for (auto& team : gd().players)
    for (auto& c : team) EXPECT_EQ(c->id, Controller::BOT);
  EXPECT_EQ(gd().players[0].size(), 1u);
  EXPECT_EQ(gd().players[1].size(), 2u);
  EXPECT_EQ(key(0)->playerNumber, 7);  // those in the centre do not play
}

TEST_F(TeamSelectTest, BackGoesToBattleSettingsOrInBoothBuildsToTheTitle) {
  struct Case {
    bool expo, demo;
    const char* to;
  };
  for (Case c : {Case{false, false, "BattleSettings"}, Case{true, false, "Title"}, Case{false, true, "Title"}}) {
    Constant::EXPOMODE = c.expo;
    Constant::DEMOMODE = c.demo;
    EnterWith(GameData::ONEVONE);
    Tap(Key::Escape, 1.6f);
    EXPECT_EQ(active(), c.to);
  }
}

TEST_F(TeamSelectTest, AControllerChangeRebuildsTheIconsAndEmptiesTheTeams) {
  EnterWith(GameData::TWOVTWO);
  Tap(Key::A);
  ASSERT_EQ(gd().players[0].size(), 1u);
  input_->ConnectJoystick(1, "Gamepad");
  Seconds(0.1f);
  EXPECT_FALSE(screen().isActive);
  ASSERT_EQ(gd().controllers.size(), 3u);
  EXPECT_EQ(screen().iconControl.size(), 3u);
  EXPECT_EQ(screen().arrows.size(), 6u);
  EXPECT_TRUE(gd().players[0].empty());
  EXPECT_EQ(screen().iconControl[2]->GetComponent<engine::Image>()->sprite, "controller_icon_2");
  Seconds(1.6f);
  EXPECT_FALSE(screen().isActive);
  Seconds(0.2f);
  EXPECT_TRUE(screen().isActive);
  // The pad plays: its stick pushes it onto a team.
  input_->SetJoystickAxis(1, 0, -1);
  Frames(1);
  input_->SetJoystickAxis(1, 0, 0);
  Seconds(0.3f);
  EXPECT_EQ(gd().controllers[2]->teamId, 1);
}

// Beside the keys, the ribbon shows the confirm and back buttons of the pad
// family in use while a pad is in, and no pad button without one.
TEST_F(TeamSelectTest, TheRibbonShowsThePadFamilysButtonsBesideTheKeys) {
  EnterWith(GameData::ONEVONE);
  auto* ribbon = rt_.FindObjectOfType<PadGlyphs>();
  ASSERT_NE(ribbon, nullptr);
  auto shown = [&] {
    std::string seen;
    for (auto& g : ribbon->glyphs)
      seen += g && g->activeSelf() ? g->GetComponent<engine::Image>()->sprite + " " : "- ";
    return seen;
  };
  EXPECT_EQ(shown(), "- - ");
  struct Case {
    const char* pad;
    const char* glyphs;
  };
  for (Case c : {Case{"Gamepad", "ui_icon_button_4 ui_icon_button_8 "}, {"Wireless Controller", "ui_icon_button_5 ui_icon_button_9 "}}) {
    input_->ConnectJoystick(1, c.pad);
    Seconds(0.1f);
    EXPECT_EQ(shown(), c.glyphs) << c.pad;
    input_->DisconnectJoystick(1);
    Seconds(0.1f);
    EXPECT_EQ(shown(), "- - ") << c.pad;
  }
}

// Whoever confirmed battle settings is already on purple, its arrows and the
// slot text hidden; a lone person confirms once more and plays.
TEST_F(TeamSelectTest, AfterBattleSettingsWhoeverConfirmedStartsOnPurple) {
  struct Case {
    Key confirm;
    int seated;
  };
  for (Case c : {Case{Key::K, 0}, Case{Key::Period, 1}}) {
    ComeFromBattleSettings(c.confirm, GameData::TWOVTWO);
    int other = 1 - c.seated;
    ASSERT_EQ(gd().players[0].size(), 1u) << c.seated;
    EXPECT_EQ(gd().players[0][0].get(), key(c.seated));
    EXPECT_TRUE(gd().players[1].empty());
    EXPECT_EQ(key(c.seated)->teamId, 1);
    EXPECT_EQ(key(other)->teamId, 0);
    EXPECT_FLOAT_EQ(IconAt(c.seated).x, SlotAt(0).x);
    EXPECT_FLOAT_EQ(IconAt(c.seated).y, SlotAt(0).y);
    EXPECT_FLOAT_EQ(SlotAlpha(0), 0);
    EXPECT_FLOAT_EQ(ArrowAlpha(2 * c.seated), 0);
    EXPECT_FLOAT_EQ(ArrowAlpha(2 * c.seated + 1), 0);
    EXPECT_FLOAT_EQ(ArrowAlpha(2 * other), 1);
    for (int s = 1; s < 4; ++s) EXPECT_FLOAT_EQ(SlotAlpha(s), 1) << s;
    Tap(c.confirm, 0);
    ASSERT_EQ(gd().players[0].size(), 2u);
    EXPECT_EQ(gd().players[0][0].get(), key(c.seated));
    EXPECT_EQ(key(c.seated)->playerNumber, 1);
    EXPECT_EQ(gd().players[0][1]->id, Controller::BOT);
    EXPECT_EQ(gd().players[1][0]->id, Controller::BOT);
    Seconds(1.6f);
    EXPECT_EQ(active(), "StageSelect");
  }
}

// The seat given at the start is an ordinary one: the person can leave it,
// getting the arrows and the slot text back, and the other can take it.
TEST_F(TeamSelectTest, TheSeatGivenAfterBattleSettingsCanBeLeftAndTaken) {
  ComeFromBattleSettings(Key::K, GameData::ONEVONE);
  Tap(Key::D);
  EXPECT_EQ(key(0)->teamId, 0);
  EXPECT_TRUE(gd().players[0].empty());
  EXPECT_FLOAT_EQ(IconAt(0).x, 0);
  EXPECT_FLOAT_EQ(SlotAlpha(0), 1);
  EXPECT_FLOAT_EQ(ArrowAlpha(0), 1);
  EXPECT_FLOAT_EQ(ArrowAlpha(1), 1);
  Tap(Key::Left);
  EXPECT_EQ(key(1)->teamId, 1);
  Tap(Key::D);  // from the centre to yellow
  EXPECT_EQ(key(0)->teamId, -1);
}

TEST_F(TeamSelectTest, TappingAnArrowJoinsAndTappingTheIconReturns) {
  EnterWith(GameData::ONEVONE);
  screen().OnIconClick(0, -1);
  EXPECT_EQ(key(0)->teamId, -1);
  Seconds(0.3f);
  screen().OnIconClick(0, 0);
  EXPECT_EQ(key(0)->teamId, 0);
}

}  // namespace
}  // namespace setup_test
