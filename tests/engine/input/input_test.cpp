/*
 * Tests how Input turns raw device changes into what a game asks for each frame. Setters such as
 * SetKey and SetJoystickButton queue changes, BeginFrame applies them, and the getters then report
 * the held state and the edges of that frame. The tests follow this path for keys, virtual
 * buttons, axes, pads and touches, using the default bindings for the named ones. Edges gathers
 * the three questions about one button into a single value, so that a whole frame can be compared
 * at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// What a test can ask about one frame, in one line.
struct Edges {
  // The helpers below fill these by position, so their queries have to come in this order: held,
  // then down, then up.
  bool held, down, up;
  bool operator==(const Edges&) const = default;
};
// Lets a failed comparison print the three flags by name. It stands in the namespace of Edges so
// that the test library can find it.
std::ostream& operator<<(std::ostream& os, const Edges& e) {
  return os << "{held " << e.held << ", down " << e.down << ", up " << e.up << "}";
}
Edges KeyEdges(const Input& in, Key k) { return {in.GetKey(k), in.GetKeyDown(k), in.GetKeyUp(k)}; }
// Asks by virtual name, so the answer combines all the keys and pad buttons bound to it.
Edges ButtonEdges(const Input& in, const char* name) {
  return {in.GetButton(name), in.GetButtonDown(name), in.GetButtonUp(name)};
}
Edges PadEdges(const Input& in, int pad, int b) {
  return {in.GetJoystickButton(pad, b), in.GetJoystickButtonDown(pad, b), in.GetJoystickButtonUp(pad, b)};
}

// The states a button normally passes through: rest, went down, held, went up. The frame of the
// press counts as held, and the frame of the release does not.
constexpr Edges kRest{false, false, false};
constexpr Edges kWentDown{true, true, false};
constexpr Edges kHeld{true, false, false};
constexpr Edges kWentUp{false, false, true};

TEST(Input, EdgesLastExactlyOneFrameAndChangesWaitForBeginFrame) {
  Input in;
  in.SetKey(Key::J, true);
  EXPECT_EQ(KeyEdges(in, Key::J), kRest) << "queued changes show only after BeginFrame";
  in.BeginFrame();
  EXPECT_EQ(KeyEdges(in, Key::J), kWentDown);
  // J is bound to key1_smash by default, so the button has to follow the key in the same frames.
  EXPECT_EQ(ButtonEdges(in, "key1_smash"), kWentDown);
  EXPECT_TRUE(in.AnyKeyDown());
  in.BeginFrame();
  EXPECT_EQ(KeyEdges(in, Key::J), kHeld);
  EXPECT_EQ(ButtonEdges(in, "key1_smash"), kHeld);
  EXPECT_FALSE(in.AnyKeyDown());
  in.SetKey(Key::J, true);  // key repeat from the OS changes nothing
  in.BeginFrame();
  EXPECT_EQ(KeyEdges(in, Key::J), kHeld);
  in.SetKey(Key::J, false);
  in.BeginFrame();
  EXPECT_EQ(KeyEdges(in, Key::J), kWentUp);
  EXPECT_EQ(ButtonEdges(in, "key1_smash"), kWentUp);
  in.BeginFrame();
  EXPECT_EQ(KeyEdges(in, Key::J), kRest);
  EXPECT_EQ(ButtonEdges(in, "key1_smash"), kRest);
}

TEST(Input, ChangesQueuedInOneFrameAreSpreadSoNoEdgeIsLost) {
  Input in;
  // Tap of J, double tap of K, and a press of L after them, all in one frame.
  in.SetKey(Key::J, true);
  in.SetKey(Key::J, false);
  in.SetKey(Key::K, true);
  in.SetKey(Key::K, false);
  in.SetKey(Key::K, true);
  in.SetKey(Key::K, false);
  in.SetKey(Key::L, true);
  // Pad 1 is never connected in this test; its buttons are read all the same.
  in.SetJoystickButton(1, 2, true);
  in.SetJoystickButton(1, 2, false);
  std::vector<std::tuple<Edges, Edges, Edges, Edges>> frames;
  // Four frames for K's double tap and one more to see it come to rest.
  for (int i = 0; i < 5; ++i) {
    in.BeginFrame();
    frames.emplace_back(KeyEdges(in, Key::J), KeyEdges(in, Key::K), KeyEdges(in, Key::L), PadEdges(in, 1, 2));
  }
  std::vector<std::tuple<Edges, Edges, Edges, Edges>> expected = {
      {kWentDown, kWentDown, kWentDown, kWentDown},  // other keys are not held back
      {kWentUp, kWentUp, kHeld, kWentUp},
      {kRest, kWentDown, kHeld, kRest},
      {kRest, kWentUp, kHeld, kRest},
      {kRest, kRest, kHeld, kRest},
  };
  EXPECT_EQ(frames, expected);
}

TEST(Input, ReleaseAndPressAgainInOneFrameGivesUpThenDown) {
  Input in;
  in.SetKey(Key::Space, true);
  in.BeginFrame();
  // The key ends up held, as it was before. Taking only the final state would hide the new press,
  // so it is spread over two frames.
  in.SetKey(Key::Space, false);
  in.SetKey(Key::Space, true);
  in.BeginFrame();
  EXPECT_EQ(KeyEdges(in, Key::Space), kWentUp);
  in.BeginFrame();
  EXPECT_EQ(KeyEdges(in, Key::Space), kWentDown);
}

TEST(Input, VirtualButtonWithTwoSourcesHasOneEdge) {
  Input in;
  in.SetKey(Key::Keypad1, true);
  in.BeginFrame();
  // The button is already held through the keypad key, so this press must not give a second down
  // edge. The up edge waits until both keys are free.
  in.SetKey(Key::Comma, true);  // second key of the same button
  in.BeginFrame();
  EXPECT_EQ(ButtonEdges(in, "key2_smash"), kHeld);
  in.SetKey(Key::Keypad1, false);
  in.BeginFrame();
  EXPECT_EQ(ButtonEdges(in, "key2_smash"), kHeld) << "still held through the comma";
  in.SetKey(Key::Comma, false);
  in.BeginFrame();
  EXPECT_EQ(ButtonEdges(in, "key2_smash"), kWentUp);
}

TEST(Input, AxesFromKeysReadExactlyMinusOneZeroOne) {
  struct Case {
    std::vector<Key> held;
    const char* axis;
    float expected;
  };
  // Opposite keys held together cancel out to 0. The arrow keys belong to key2, so Up leaves
  // key1_ver alone, and an unknown axis name reads 0 instead of failing.
  const std::vector<Case> cases = {
      {{}, "key1_hor", 0},
      {{Key::A}, "key1_hor", -1},
      {{Key::D}, "key1_hor", 1},
      {{Key::A, Key::D}, "key1_hor", 0},
      {{Key::W}, "key1_ver", 1},
      {{Key::S}, "key1_ver", -1},
      {{Key::Left}, "key2_hor", -1},
      {{Key::Up}, "key2_ver", 1},
      {{Key::Up}, "key1_ver", 0},
      {{Key::D}, "no_such_axis", 0},
  };
  for (const Case& c : cases) {
    // A new Input for every row, so no key stays held from the row before.
    Input in;
    for (Key k : c.held) in.SetKey(k, true);
    in.BeginFrame();
    EXPECT_EQ(in.GetAxisRaw(c.axis), c.expected) << c.axis << " with " << c.held.size() << " keys";
  }
}

// The dead zone (0.4 in the defaults) is a circle over both axes of the
// stick: a diagonal push whose parts are each inside it still counts.
TEST(Input, StickAxesAreRawPastARoundDeadZone) {
  struct Case {
    float stick;
    float across;  // the same stick's other axis
    const char* axis;
    float expected;
  };
  const std::vector<Case> cases = {
      {0.7f, 0, "joy1_hor", 0.7f},     {-0.7f, 0, "joy1_hor", -0.7f}, {0.39f, 0, "joy1_hor", 0},
      {-0.39f, 0, "joy1_hor", 0},      {0.4f, 0, "joy1_hor", 0.4f},   {1.f, 0, "joy1_hor", 1.f},
      {0.3f, 0.3f, "joy1_hor", 0.3f},  {0.2f, 0.2f, "joy1_hor", 0},   {0.1f, 0.5f, "joy1_hor", 0.1f},
      {0.7f, 0, "joy1_hords4", 0.7f},  {3.f, 0, "joy1_hor", 1.f},     {-3.f, 0, "joy1_hor", -1.f},
  };
  for (const Case& c : cases) {
    Input in;
    in.ConnectJoystick(1, "Pad");
    // Pad axes 0 and 1 are the two halves of one stick. Past the dead zone a value is passed on
    // without rescaling, so 0.7 stays 0.7, and anything beyond the range is clamped: 3 reads as 1.
    in.SetJoystickAxis(1, 0, c.stick);
    in.SetJoystickAxis(1, 1, c.across);
    in.BeginFrame();
    EXPECT_FLOAT_EQ(in.GetAxisRaw(c.axis), c.expected) << c.axis << " at " << c.stick << "," << c.across;
    EXPECT_FLOAT_EQ(in.GetJoystickAxis(1, 0), Clamp(c.stick, -1, 1)) << "the pad axis itself has no dead zone";
    EXPECT_EQ(in.GetAxisRaw("joy2_hor"), 0) << "another pad's axis";
  }
}

TEST(Input, GamepadVirtualButtonsFollowTheDefaultNumbering) {
  struct Case {
    int button;
    const char* name;
  };
  // The ultra button has two sources, 1 and 3, and either one alone sets it off.
  for (Case c : {Case{2, "joy3_smash"}, Case{0, "joy3_dash"}, Case{1, "joy3_ultra"}, Case{3, "joy3_ultra"}}) {
    Input in;
    in.ConnectJoystick(3, "Pad");
    in.SetJoystickButton(3, c.button, true);
    in.BeginFrame();
    EXPECT_TRUE(in.GetButtonDown(c.name)) << c.button;
    // Pad 3 must not leak into the buttons of pad 1.
    EXPECT_FALSE(in.GetButtonDown("joy1_smash") || in.GetButtonDown("joy1_dash") || in.GetButtonDown("joy1_ultra"));
  }
}

TEST(Input, JoystickNamesHaveOneEntryPerPositionAndDisconnectReleases) {
  Input in;
  // There are always four entries, and an empty name marks a free position.
  EXPECT_EQ(in.JoystickNames(), (std::vector<std::string>{"", "", "", ""}));
  in.ConnectJoystick(1, "First");
  in.ConnectJoystick(3, "Wireless Controller");
  // Positions run from 1 to 4; connecting 0 or 5 has no effect.
  in.ConnectJoystick(0, "ignored");
  in.ConnectJoystick(5, "ignored");
  in.BeginFrame();
  EXPECT_EQ(in.JoystickNames(), (std::vector<std::string>{"First", "", "Wireless Controller", ""}));
  // Goes one past the range at both ends. JoystickName counts pads from 1, while the list counts
  // from 0, so pad 3 is entry 2 there.
  for (int pad = 0; pad <= Input::kMaxPads + 1; ++pad)  // out of range reads as free
    EXPECT_EQ(in.JoystickName(pad), pad == 1 ? "First" : pad == 3 ? "Wireless Controller" : "") << "pad " << pad;

  in.SetJoystickButton(1, 7, true);
  in.SetJoystickAxis(1, 0, 0.9f);
  in.BeginFrame();
  // No release is sent for button 7 or the axis. Leaving has to clear both, or the game would see
  // them held for good.
  in.DisconnectJoystick(1);
  in.BeginFrame();
  EXPECT_EQ(in.JoystickNames(), (std::vector<std::string>{"", "", "Wireless Controller", ""}));
  EXPECT_EQ(PadEdges(in, 1, 7), kWentUp) << "a held button of a pad that leaves is released";
  EXPECT_EQ(in.GetJoystickAxis(1, 0), 0);
}

TEST(Input, DisconnectRightAfterAPressStillShowsThePress) {
  Input in;
  in.ConnectJoystick(2, "Pad");
  in.BeginFrame();
  in.SetJoystickButton(2, 0, true);
  // The disconnect waits behind the press from the same pad. In the first frame the button is down
  // and the name still there; in the second the button goes up and the name is cleared.
  in.DisconnectJoystick(2);
  in.SetKey(Key::Return, true);  // other devices are not held back
  in.BeginFrame();
  EXPECT_EQ(PadEdges(in, 2, 0), kWentDown);
  EXPECT_EQ(in.JoystickNames()[1], "Pad");
  EXPECT_TRUE(in.GetKeyDown(Key::Return));
  in.BeginFrame();
  EXPECT_EQ(PadEdges(in, 2, 0), kWentUp);
  EXPECT_EQ(in.JoystickNames()[1], "");
}

TEST(Input, OutOfRangeDevicesReadAtRest) {
  Input in;
  // Numbers just outside each range are ignored when set and read as at rest. kMaxPadButtons and
  // kMaxPadAxes are themselves already too high, since counting starts at 0.
  in.SetJoystickButton(0, 1, true);
  in.SetJoystickButton(5, 1, true);
  in.SetJoystickButton(1, -1, true);
  in.SetJoystickButton(1, Input::kMaxPadButtons, true);
  in.SetJoystickAxis(1, Input::kMaxPadAxes, 1);
  in.SetKey(Key::Count, true);
  in.SetKey(Key::Unknown, true);
  in.BeginFrame();
  EXPECT_FALSE(in.AnyKeyDown());
  EXPECT_FALSE(in.GetJoystickButton(0, 1) || in.GetJoystickButton(5, 1) || in.GetJoystickButton(1, -1) ||
               in.GetJoystickButtonDown(1, Input::kMaxPadButtons) || in.GetJoystickButtonUp(9, 0));
  EXPECT_EQ(in.GetJoystickAxis(1, Input::kMaxPadAxes), 0);
  EXPECT_FALSE(in.GetKey(Key::Count) || in.GetKeyDown(Key::Unknown));
}

TEST(Input, TouchesRestWhenNoNewListComes) {
  Input in;
  // SetTouches hands over the touches as one list. In a frame without a new list a finger keeps
  // its position and turns Stationary, and one that has Ended is dropped.
  in.SetTouches({Touch{1, {10, 20}, Touch::Began}});
  in.BeginFrame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, Touch::Began);
  EXPECT_TRUE(in.AnyKeyDown()) << "a tap counts as any key";
  in.BeginFrame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, Touch::Stationary);
  EXPECT_EQ(in.touches()[0].position, Vec2(10, 20));
  EXPECT_FALSE(in.AnyKeyDown());
  in.SetTouches({Touch{1, {12, 20}, Touch::Ended}});
  in.BeginFrame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, Touch::Ended);
  in.BeginFrame();
  EXPECT_TRUE(in.touches().empty());
}

TEST(Input, DeviceFactsAreQueuedLikeTheRest) {
  Input in;
  in.SetTouchSupported(true);
  in.SetAcceleration({0, 0, -1});
  // Still the old value, as the setter only queues it until BeginFrame.
  EXPECT_FALSE(in.touchSupported());
  in.BeginFrame();
  EXPECT_TRUE(in.touchSupported());
  EXPECT_EQ(in.acceleration(), Vec3(0, 0, -1));
}

TEST(Input, RumbleGoesToEveryConnectedPad) {
  Input in;
  in.RumbleAll(1, 1);  // no sink yet: nothing to call, nothing to crash
  std::vector<std::tuple<int, float, float>> calls;
  // The sink stands in for the device and notes each call, so both order and values can be
  // checked.
  in.SetRumbleSink([&](int pad, float strength, float seconds) { calls.emplace_back(pad, strength, seconds); });
  in.ConnectJoystick(2, "A");
  in.ConnectJoystick(4, "B");
  in.RumbleAll(1, 0.25f);
  EXPECT_TRUE(calls.empty()) << "pads connect at the next frame";
  in.BeginFrame();
  // A strength of 2 is cut to 1 before it reaches the sink. Stopping sends zeros to the same pads,
  // and free positions are skipped.
  in.RumbleAll(2.f, 0.25f);
  in.StopRumbleAll();
  using C = std::tuple<int, float, float>;
  EXPECT_EQ(calls, (std::vector<C>{C{2, 1.f, 0.25f}, C{4, 1.f, 0.25f}, C{2, 0.f, 0.f}, C{4, 0.f, 0.f}}));
}

TEST(Input, CurrentIsTheNewestLiveInput) {
  // Holds because the other tests keep their Input in local variables, which are gone by now.
  EXPECT_FALSE(Input::HasCurrent());
  {
    Input first;
    EXPECT_EQ(&Input::Current(), &first);
    {
      Input second;
      EXPECT_EQ(&Input::Current(), &second);
    }
    // When the newest one is destroyed, the one before it takes over again.
    EXPECT_EQ(&Input::Current(), &first);
  }
  EXPECT_FALSE(Input::HasCurrent());
}

}  // namespace
