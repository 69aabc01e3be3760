#include "input/Controller.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "persist/SaveData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;
using engine::Key;
using testing_support::GameTest;

namespace {

class ControllerTest : public GameTest {
 protected:
  // Connects the pads, then builds GameData and its controllers.
  GameData& Setup(std::vector<std::string> pads = {}) {
    for (size_t i = 0; i < pads.size(); ++i) input_->ConnectJoystick(static_cast<int>(i) + 1, pads[i]);
    Frames(1);
    gd_ = &rt_.CreateObject("GameData")->AddComponent<GameData>();
    Controller::lastActiveCon = {};
    return *gd_;
  }
  Controller& Con(int index) { return *gd_->controllers.at(index); }
  // Queues the changes, then runs the frame in which they take effect.
  template <class F>
  void InFrame(F&& change) {
    change();
    Frames(1);
  }
  GameData* gd_ = nullptr;
};

TEST_F(ControllerTest, AxesAreLevelsButButtonsAreEdges) {
  Setup();
  Controller& key1 = Con(0);
  InFrame([&] {
    input_->SetKey(Key::D, true);
    input_->SetKey(Key::K, true);
  });
  EXPECT_TRUE(key1.IsAxisDown(Controller::HORIZONTAL, Controller::RIGHT));
  EXPECT_TRUE(key1.GetButtonDown(Controller::DASH));
  Frames(1);
  EXPECT_TRUE(key1.IsAxisDown(Controller::HORIZONTAL, Controller::RIGHT));
  EXPECT_FALSE(key1.GetButtonDown(Controller::DASH));
  InFrame([&] { input_->SetKey(Key::W, true); });
  EXPECT_EQ(key1.GetAxisRaw(Controller::VERTICAL), Controller::UP);
  // The second key set does not see the first one's keys.
  EXPECT_EQ(Con(1).GetAxisRaw(Controller::HORIZONTAL), 0);
}

TEST_F(ControllerTest, SmashPressAndReleaseAndPauseOnEscapeForBothKeySets) {
  Setup();
  InFrame([&] { input_->SetKey(Key::J, true); });
  EXPECT_TRUE(Con(0).GetButtonDown(Controller::SMASH));
  InFrame([&] { input_->SetKey(Key::J, false); });
  EXPECT_TRUE(Con(0).GetButtonUp(Controller::SMASH));
  InFrame([&] { input_->SetKey(Key::Escape, true); });
  EXPECT_TRUE(Con(0).GetPauseDown());
  EXPECT_TRUE(Con(1).GetButtonDown(Controller::PAUSE));
}

// A stick reads as one of eight directions once it leaves the round dead
// zone of the bindings file (0.4), on both pad families.
TEST_F(ControllerTest, StickReadsAsADirectionBeyondARoundDeadZone) {
  struct Case {
    float x, y;
    int hor, ver;
  };
  const Case cases[] = {
      {0.9f, 0, 1, 0},          // well pushed, short of the edge
      {0.71f, 0.71f, 1, 1},     // a diagonal
      {-0.5f, -0.5f, -1, -1},   // a light diagonal: each axis alone is inside 0.4, the stick is not
      {0.3f, 0.1f, 0, 0},       // resting drift
      {0.35f, 0, 0, 0},         // inside the dead zone
      {0.9f, 0.2f, 1, 0},       // nearly straight counts as straight
      {-0.3f, 0.9f, 0, 1},
      {-1.f, 0, -1, 0},
  };
  Setup({"Pad A", "Wireless Controller"});
  for (int pad : {2, 3}) {
    Controller& c = Con(pad);
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(pad) + ": " + std::to_string(k.x) + "," + std::to_string(k.y));
      InFrame([&] {
        input_->SetJoystickAxis(pad - 1, 0, k.x);
        input_->SetJoystickAxis(pad - 1, 1, k.y);
      });
      EXPECT_EQ(c.GetAxisRaw(Controller::HORIZONTAL), k.hor);
      EXPECT_EQ(c.GetAxisRaw(Controller::VERTICAL), k.ver);
      EXPECT_EQ(c.IsAxisDown(Controller::HORIZONTAL, k.hor), true);
    }
  }
}

TEST_F(ControllerTest, ShoulderButtons) {
  Setup({"Pad A", "Wireless Controller"});
  Controller& xbox = Con(2);
  Controller& ds4 = Con(3);
  ASSERT_TRUE(ds4.isDS4);
  InFrame([&] {
    input_->SetJoystickButton(1, 4, true);
    input_->SetJoystickButton(2, 5, true);
  });
  EXPECT_TRUE(xbox.GetButtonDown(Controller::DASHL));
  EXPECT_FALSE(xbox.GetButtonDown(Controller::DASHLR));  // only a DS4 dashes on its shoulders
  EXPECT_TRUE(ds4.GetButtonDown(Controller::DASHR));
  EXPECT_TRUE(ds4.GetButtonDown(Controller::DASHLR));
  EXPECT_FALSE(Con(0).GetButtonDown(Controller::DASHL));
  EXPECT_EQ(Controller::buttonNameToNumber("dashl"), 4);
  EXPECT_EQ(Controller::buttonNameToNumber("smash"), 0);
}

TEST_F(ControllerTest, DS4RenamesTheActionButtonsAndPausesOnNine) {
  Setup({"Wireless Controller"});
  Controller& ds4 = Con(2);
  // The virtual button joy1_dash (Square on a DS4) is this pad's smash.
  InFrame([&] { input_->SetJoystickButton(1, 0, true); });
  EXPECT_TRUE(ds4.GetButtonDown(Controller::SMASH));
  EXPECT_FALSE(ds4.GetButtonDown(Controller::DASH));
  InFrame([&] { input_->SetJoystickButton(1, 7, true); });
  EXPECT_FALSE(ds4.GetPauseDown());
  InFrame([&] { input_->SetJoystickButton(1, 9, true); });
  EXPECT_TRUE(ds4.GetPauseDown());
  InFrame([&] { input_->SetJoystickAxis(1, 1, 1.f); });
  EXPECT_EQ(ds4.GetAxisRaw(Controller::VERTICAL), Controller::UP);
  EXPECT_EQ(ds4.GetAxisRaw("other"), 0);
}

TEST_F(ControllerTest, AnyControlQueriesWalkTheControllersInOrder) {
  Setup({"Pad A"});
  InFrame([&] {
    input_->SetKey(Key::Keypad2, true);         // key2 dash
    input_->SetJoystickButton(1, 0, true);      // joy1 dash
  });
  EXPECT_TRUE(Controller::AnyControlButtonDown(Controller::CONFIRM));
  EXPECT_EQ(Controller::GetLastActiveCon(), &Con(1));
  EXPECT_FALSE(Controller::AnyControlButtonDown(Controller::DASHLR));
  InFrame([&] { input_->SetJoystickAxis(1, 0, 1.f); });
  EXPECT_TRUE(Controller::AnyControlAxisDown(Controller::HORIZONTAL, Controller::RIGHT));
  EXPECT_EQ(Controller::GetLastActiveCon(), &Con(2));
  EXPECT_FALSE(Controller::AnyControlAxisDown(Controller::VERTICAL, Controller::UP));
}

TEST_F(ControllerTest, LastActiveDefaultsToTheFirstController) {
  Setup();
  EXPECT_EQ(Controller::GetLastActiveCon(), &Con(0));
}

TEST_F(ControllerTest, VibrationFollowsTheSavedSetting) {
  Setup();
  int rumbles = 0;
  input_->SetRumbleSink([&](int, float, float) { ++rumbles; });
  input_->ConnectJoystick(1, "Pad A");
  Frames(1);
  auto& save = rt_.CreateObject("SaveData")->AddComponent<SaveData>();
  save.data.rumbleOn = false;
  Controller::StartVibrationAll("Wall1", 0.2f);
  EXPECT_EQ(rumbles, 0);
  save.data.rumbleOn = true;
  Controller::StartVibrationAll("Versus", 1.f);
  EXPECT_EQ(rumbles, 1);
  Con(0).StartVibration("Ball1", 0.2f);  // per-player patterns are not offered
  EXPECT_EQ(rumbles, 1);
}

}  // namespace
