/*
 * Checks how SdlInput turns SDL events into the state that Input reports. The keyboard, mouse and
 * finger tests build SDL_Event values by hand and pass them to HandleEvent, while the SdlPads
 * tests attach virtual joysticks and let SDL produce the events. Either way nothing is read until
 * Input::BeginFrame has run, and where Poll is used it comes between the events and BeginFrame.
 * Pad tests share the fixture's Input and its list of attached devices, which TearDown detaches so
 * that the next test starts without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/sdl/SdlInput.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;

namespace {

// Only the scancode is set and the keycode stays zero, so a key can be recognised by its position
// alone.
SDL_Event KeyEvent(SDL_Scancode sc, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = sc;
  return e;
}

SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// `state` is the mask of buttons held during the motion: 0 is hovering, SDL_BUTTON_LMASK a drag.
SDL_Event MouseMotion(int x, int y, Uint32 state) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = state;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event WindowSize(int w, int h) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

// The game's own test for the DS4 family, by name only.
bool GameSeesDs4(const std::string& name) {
  // Just two spellings match, and the length decides the rest: "Wireless Controller" has 19
  // characters and passes, "Xbox Wireless Controller" has 24 and does not.
  return (name.find("Wireless") != std::string::npos || name.find("wireless") != std::string::npos) &&
         name.size() <= 23;
}

TEST(SdlInput, KeyboardEventsReachKeysByPosition) {
  struct Case {
    SDL_Scancode sc;
    Key key;
  };
  // The rows pick the ends of each run of keys. SDL numbers 0 after 9 on both the digit row and
  // the keypad, so 0, 1 and 9 are each checked.
  const std::vector<Case> cases = {
      {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_Z, Key::Z},         {SDL_SCANCODE_0, Key::Digit0},
      {SDL_SCANCODE_1, Key::Digit1},      {SDL_SCANCODE_9, Key::Digit9},    {SDL_SCANCODE_KP_0, Key::Keypad0},
      {SDL_SCANCODE_KP_1, Key::Keypad1},  {SDL_SCANCODE_KP_9, Key::Keypad9}, {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
      {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_SLASH, Key::Slash},
      {SDL_SCANCODE_RCTRL, Key::RightCtrl}, {SDL_SCANCODE_F1, Key::F1},     {SDL_SCANCODE_F12, Key::F12},
      {SDL_SCANCODE_UP, Key::Up},
  };
  for (const Case& c : cases) {
    // A fresh pair for each case keeps a key from an earlier row out of the result.
    Input in;
    SdlInput sdl(in);
    sdl.HandleEvent(KeyEvent(c.sc, true));
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(c.key)) << SDL_GetScancodeName(c.sc);
    sdl.HandleEvent(KeyEvent(c.sc, false));
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(c.key)) << SDL_GetScancodeName(c.sc);
  }
  Input in;
  SdlInput sdl(in);
  sdl.HandleEvent(KeyEvent(SDL_SCANCODE_J, true));
  sdl.HandleEvent(KeyEvent(SDL_SCANCODE_F13, true));  // no key of ours: ignored
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonDown("key1_smash"));
}

TEST(SdlInput, MouseWithTheLeftButtonHeldIsTouchZero) {
  Input in;
  SdlInput sdl(in);
  // Poll goes before BeginFrame so that anything it passes on counts for the frame being started.
  auto frame = [&] {
    sdl.Poll();
    in.BeginFrame();
  };
  sdl.HandleEvent(MouseMotion(5, 5, 0));  // hovering is no touch
  sdl.HandleEvent(MouseButton(true, 3, 3, SDL_BUTTON_RIGHT));
  frame();
  EXPECT_TRUE(in.touches().empty());

  sdl.HandleEvent(MouseButton(true, 10, 20));
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].id, 0);
  EXPECT_EQ(in.touches()[0].phase, Touch::Began);
  EXPECT_EQ(in.touches()[0].position, Vec2(10, 20));
  EXPECT_TRUE(in.AnyKeyDown());
  // No event arrives here, yet the touch must stay listed while the button is held.
  frame();
  EXPECT_EQ(in.touches()[0].phase, Touch::Stationary);
  sdl.HandleEvent(MouseMotion(30, 40, SDL_BUTTON_LMASK));
  frame();
  EXPECT_EQ(in.touches()[0].phase, Touch::Moved);
  EXPECT_EQ(in.touches()[0].position, Vec2(30, 40));
  // The release keeps the touch in the list for one more frame, as Ended and at the release
  // position; the frame after that drops it.
  sdl.HandleEvent(MouseButton(false, 31, 41));
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].phase, Touch::Ended);
  frame();
  EXPECT_TRUE(in.touches().empty());

  // The mouse events SDL makes up from fingers would count every finger twice.
  sdl.HandleEvent(MouseButton(true, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  frame();
  EXPECT_TRUE(in.touches().empty());
}

TEST(SdlInput, FingersGetSmallIdsAndWindowPixels) {
  Input in;
  SdlInput sdl(in);
  auto frame = [&] {
    sdl.Poll();
    in.BeginFrame();
  };
  // The size has to be known before the fingers arrive, because it scales them: 0.5 * 800 = 400
  // and 0.25 * 600 = 150. Y is not flipped, so 1.0 becomes 600.
  sdl.HandleEvent(WindowSize(800, 600));
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 77, 0.f, 1.f));
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));  // made from the mouse
  frame();
  ASSERT_EQ(in.touches().size(), 2u);
  // SDL's finger ids can be any number, here 9001 and 77, and are replaced by the lowest free ids
  // from 1 up. Id 0 belongs to the mouse.
  EXPECT_EQ(in.touches()[0].id, 1);
  EXPECT_EQ(in.touches()[0].position, Vec2(400, 150));
  EXPECT_EQ(in.touches()[1].id, 2);
  EXPECT_EQ(in.touches()[1].position, Vec2(0, 600));

  // First finger lifts; a new one takes the free id 1. A quick tap shows
  // Began in one frame and Ended in the next.
  sdl.HandleEvent(FingerEvent(SDL_FINGERUP, 9001, 0.5f, 0.25f));
  // This frame reports finger 1 as Ended. Its id is free again for the finger that lands next.
  frame();
  sdl.HandleEvent(FingerEvent(SDL_FINGERDOWN, 3, 0.25f, 0.5f));
  sdl.HandleEvent(FingerEvent(SDL_FINGERUP, 3, 0.25f, 0.5f));
  frame();
  ASSERT_EQ(in.touches().size(), 2u);
  // The list follows arrival, not id: the finger still held comes first and the newcomer with the
  // reused id 1 is appended.
  EXPECT_EQ(in.touches()[0].id, 2);
  EXPECT_EQ(in.touches()[1].id, 1);
  EXPECT_EQ(in.touches()[1].phase, Touch::Began);
  EXPECT_EQ(in.touches()[1].position, Vec2(200, 300));
  // No new event is sent. The release that arrived together with the press was held back and shows
  // only now.
  frame();
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_EQ(in.touches()[1].phase, Touch::Ended);
  frame();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].id, 2);
}

TEST(SdlInput, PadNamesKeepTheGamesDs4TestTrue) {
  struct Case {
    std::string sdlName;
    bool ds4;
    std::string expected;
  };
  // A DS4-family pad gets one fixed name whatever SDL calls it. Other names lose the word
  // "wireless" in any case, and "Gamepad" steps in when nothing is left. The long name's 40th
  // character is a space, so the expected result ends one earlier, at 39.
  const std::vector<Case> cases = {
      {"PS4 Controller", true, "Wireless Controller"},
      {"PS5 Controller", true, "Wireless Controller"},
      {"Xbox Series X Controller", false, "Xbox Series X Controller"},
      {"Xbox Wireless Controller", false, "Xbox Controller"},
      {"WIRELESS Gamepad", false, "Gamepad"},
      {"wireless", false, "Gamepad"},
      {"", false, "Gamepad"},
      {"A Very Long Third Party Controller Name That Goes On", false, "A Very Long Third Party Controller Name"},
  };
  for (const Case& c : cases) {
    std::string name = SdlInput::PadName(c.sdlName, c.ds4);
    EXPECT_EQ(name, c.expected) << c.sdlName;
    EXPECT_LE(name.size(), 40u);
    // The game's check must agree with the flag in both directions, or a pad would get the wrong
    // button layout.
    EXPECT_EQ(GameSeesDs4(name), c.ds4) << c.sdlName;
  }
}

// Gamepads come from SDL's virtual joysticks, so the whole device path runs.
class SdlPads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The dummy driver lets SDL start without a display, and the variable is needed only while
    // SDL_Init runs.
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ready_ = SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0;
  }
  static void TearDownTestSuite() {
    if (ready_) SDL_Quit();
  }
  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "SDL game controllers unavailable: " << SDL_GetError();
    // Events left in SDL's global queue by an earlier test would otherwise reach this test's
    // backend.
    Drain();
  }
  void TearDown() override {
    // Passing false keeps Detach from erasing entries, which would invalidate the iterator of this
    // loop. The test's own SdlInput is already destroyed at this point.
    for (auto it = devices_.rbegin(); it != devices_.rend(); ++it) Detach(it->id, false);
    Drain();
  }

  // SDL calls this through a plain function pointer, so it is static and finds the fixture through
  // `user`, which Attach sets as desc.userdata. Returning 0 reports success to SDL.
  static int RumbleHook(void* user, Uint16 low, Uint16 high) {
    static_cast<SdlPads*>(user)->rumbles.push_back({low, high});
    return 0;
  }

  // Attaches a pad and returns its instance id.
  SDL_JoystickID Attach(const char* name, Uint16 vendor, Uint16 product) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.nhats = 1;
    desc.vendor_id = vendor;
    desc.product_id = product;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    // Shifting 1 by the count and subtracting 1 sets one bit per axis: 6 axes give (1 << 6) - 1 =
    // 63. The button mask works the same way.
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = name;
    desc.userdata = this;
    desc.Rumble = &RumbleHook;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    // Our own handle drives the pad's state; SDL counts the opens.
    Device d;
    d.controller = SDL_GameControllerOpen(index);
    d.joystick = SDL_GameControllerGetJoystick(d.controller);
    // The device index from the attach call can shift when pads come and go, but the instance id
    // stays the same, so the id is what callers get.
    d.id = SDL_JoystickInstanceID(d.joystick);
    devices_.push_back(d);
    return d.id;
  }
  // Closes the test's own handle, then looks up the device index afresh, since SDL detaches by
  // index. An unknown id does nothing. With `forget` false the entry stays in devices_, holding a
  // closed handle.
  void Detach(SDL_JoystickID id, bool forget = true) {
    for (size_t i = 0; i < devices_.size(); ++i)
      if (devices_[i].id == id) {
        SDL_GameControllerClose(devices_[i].controller);
        for (int d = 0; d < SDL_NumJoysticks(); ++d)
          if (SDL_JoystickGetDeviceInstanceID(d) == id) SDL_JoystickDetachVirtual(d);
        if (forget) devices_.erase(devices_.begin() + i);
        return;
      }
  }
  // Presses a controller button through whatever the pad's mapping binds to it.
  void Button(SDL_JoystickID id, SDL_GameControllerButton b, bool down) {
    Device& d = Find(id);
    // Which raw input carries a button depends on the mapping SDL chose; a d-pad direction may be
    // a hat rather than a button.
    SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(d.controller, b);
    if (bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON) {
      SDL_JoystickSetVirtualButton(d.joystick, bind.value.button, down ? 1 : 0);
    } else if (bind.bindType == SDL_CONTROLLER_BINDTYPE_HAT) {
      // One hat value holds all four directions, so the other bits must be kept. Down (4) and then
      // left (8) gives 12, and letting go of down leaves 8.
      d.hat = down ? (d.hat | bind.value.hat.hat_mask) : (d.hat & ~bind.value.hat.hat_mask);
      SDL_JoystickSetVirtualHat(d.joystick, bind.value.hat.hat, static_cast<Uint8>(d.hat));
    } else {
      ADD_FAILURE() << "no binding for " << SDL_GameControllerGetStringForButton(b);
    }
  }
  // Sets a controller axis in SDL's controller range (triggers 0 to 32767).
  void Axis(SDL_JoystickID id, SDL_GameControllerAxis a, Sint16 v) {
    Device& d = Find(id);
    SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(d.controller, a);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_AXIS) << SDL_GameControllerGetStringForAxis(a);
    bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A joystick reports a trigger over its full range, at rest at the minimum.
    int raw = trigger ? v * 2 + SDL_JOYSTICK_AXIS_MIN : v;
    // The sum is done in int because doubling a Sint16 can overflow it. A trigger at 0 becomes
    // -32768, and one at 32767 becomes 32766, one short of the maximum.
    SDL_JoystickSetVirtualAxis(d.joystick, bind.value.axis, static_cast<Sint16>(std::clamp(raw, -32768, 32767)));
  }

  // Hands every pending SDL event to the backend, then starts a frame.
  void Frame(SdlInput& sdl) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl.HandleEvent(e);
    sdl.Poll();
    in.BeginFrame();
  }
  // Throws the events away without showing them to any backend.
  static void Drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }

  // Lives in the fixture, so it outlasts the SdlInput that each test creates on it as a local.
  Input in;
  // Low and high motor strengths, in the order SDL passed them to RumbleHook.
  std::vector<std::pair<Uint16, Uint16>> rumbles;

 private:
  struct Device {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    int hat = 0;
  };
  // The reference holds only until Attach or Detach changes the vector. An unknown id is recorded
  // as a failure and the first device stands in for it, so at least one must be attached.
  Device& Find(SDL_JoystickID id) {
    for (Device& d : devices_)
      if (d.id == id) return d;
    ADD_FAILURE() << "no test pad " << id;
    return devices_.front();
  }

  // Static because the suite-wide set-up fills it in before any fixture object exists.
  static inline bool ready_ = false;
  std::vector<Device> devices_;
};

constexpr Uint16 kSony = 0x054c, kDs4 = 0x05c4, kMicrosoft = 0x045e, kXboxOne = 0x02ea;

TEST_F(SdlPads, Ds4FamilyIsNamedAndNumberedItsOwnWay) {
  SdlInput sdl(in);
  // The name has no "Wireless" in it, so the one expected below has to come from recognising the
  // vendor and product ids.
  SDL_JoystickID pad = Attach("Test DS4", kSony, kDs4);
  // Delivers SDL's device-added event; the pad has no name or buttons in Input before that.
  Frame(sdl);
  ASSERT_EQ(in.JoystickNames()[0], "Wireless Controller");

  struct Case {
    SDL_GameControllerButton sdlButton;
    int number;
  };
  // SDL names face buttons by their Xbox position, so X is Square and gets number 0. Number 6 is
  // missing because L2 reaches SDL as a trigger axis; it is checked further down.
  for (Case c : {Case{SDL_CONTROLLER_BUTTON_X, 0}, Case{SDL_CONTROLLER_BUTTON_A, 1}, Case{SDL_CONTROLLER_BUTTON_B, 2},
                 Case{SDL_CONTROLLER_BUTTON_Y, 3}, Case{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
                 Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5}, Case{SDL_CONTROLLER_BUTTON_BACK, 8},
                 Case{SDL_CONTROLLER_BUTTON_START, 9}}) {
    Button(pad, c.sdlButton, true);
    Frame(sdl);
    EXPECT_TRUE(in.GetJoystickButtonDown(1, c.number)) << SDL_GameControllerGetStringForButton(c.sdlButton);
    Button(pad, c.sdlButton, false);
    Frame(sdl);
    EXPECT_TRUE(in.GetJoystickButtonUp(1, c.number)) << SDL_GameControllerGetStringForButton(c.sdlButton);
  }
  // Square carries the game's smash through the virtual "dash" on a DS4.
  Button(pad, SDL_CONTROLLER_BUTTON_X, true);
  Frame(sdl);
  EXPECT_TRUE(in.GetButtonDown("joy1_dash"));

  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
  Frame(sdl);
  EXPECT_TRUE(in.GetJoystickButtonDown(1, 6)) << "L2 is a button on this family";
  // The tolerance absorbs the step lost in Axis, where a full trigger ends at 32766.
  EXPECT_NEAR(in.GetJoystickAxis(1, 4), 1.f, 1e-3);
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  Frame(sdl);
  EXPECT_TRUE(in.GetJoystickButtonUp(1, 6));
}

TEST_F(SdlPads, OtherPadsUseTheCommonNumberingAndYUp) {
  SdlInput sdl(in);
  // This name contains "Wireless" on purpose: passed on unchanged, it could be taken for a DS4 by
  // a looser check than the length limit.
  SDL_JoystickID pad = Attach("Xbox Wireless Controller", kMicrosoft, kXboxOne);
  Frame(sdl);
  // The exact text is left open because SDL may use its own name for these ids.
  std::string name = in.JoystickNames()[0];
  EXPECT_FALSE(name.empty());
  EXPECT_FALSE(GameSeesDs4(name)) << name;

  for (auto [b, number] : {std::pair{SDL_CONTROLLER_BUTTON_A, 0}, std::pair{SDL_CONTROLLER_BUTTON_X, 2},
                           std::pair{SDL_CONTROLLER_BUTTON_START, 7}, std::pair{SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9}}) {
    Button(pad, b, true);
    Frame(sdl);
    EXPECT_TRUE(in.GetJoystickButtonDown(1, number)) << SDL_GameControllerGetStringForButton(b);
  }
  // Relies on the loop above never releasing its buttons: A and X are still held, and GetButton
  // reads held state.
  EXPECT_TRUE(in.GetButton("joy1_dash") && in.GetButton("joy1_smash"));

  // SDL's Y axis grows downwards while Input's grows upwards, so the minimum must come out as +1.
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);  // pushed up
  // 22937 / 32767 is about 0.700.
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 22937);                  // 0.7 to the right
  Frame(sdl);
  EXPECT_FLOAT_EQ(in.GetJoystickAxis(1, 1), 1.f);
  EXPECT_NEAR(in.GetAxisRaw("joy1_hor"), 0.7f, 1e-3);
  // The d-pad takes over the stick's axes while pressed.
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Frame(sdl);
  EXPECT_EQ(in.GetJoystickAxis(1, 1), -1.f);
  EXPECT_EQ(in.GetJoystickAxis(1, 0), -1.f);
  // The stick was never moved back, so letting go of the d-pad must bring its 1 and 0.7 back.
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  Frame(sdl);
  EXPECT_FLOAT_EQ(in.GetJoystickAxis(1, 1), 1.f);
  EXPECT_NEAR(in.GetJoystickAxis(1, 0), 0.7f, 1e-3);
}

TEST_F(SdlPads, PadsTakeTheLowestFreePositionAndAFifthWaits) {
  std::map<std::string, SDL_JoystickID> ids;
  ids["A"] = Attach("A", 0, 0);
  SdlInput sdl(in);  // pads already attached are opened at once, and not twice
  // One round: attach these pads, detach that one, run a frame, then compare all four positions.
  struct Step {
    std::vector<std::string> attach;
    std::string detach;
    std::vector<std::string> names;
  };
  // When B leaves, C keeps position 3 and the gap at 2 stays. D then fills 2 and E takes 4, which
  // leaves F without a place until A goes, when F moves into position 1 with no new attach event.
  const std::vector<Step> steps = {
      {{}, "", {"A", "", "", ""}},
      {{"B", "C"}, "", {"A", "B", "C", ""}},
      {{}, "B", {"A", "", "C", ""}},
      {{"D", "E", "F"}, "", {"A", "D", "C", "E"}},
      {{}, "A", {"F", "D", "C", "E"}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    for (const std::string& name : step.attach) ids[name] = Attach(name.c_str(), 0, 0);
    if (!step.detach.empty()) Detach(ids[step.detach]);
    Frame(sdl);
    EXPECT_EQ(in.JoystickNames(), step.names) << "step " << i;
  }
}

TEST_F(SdlPads, RumbleReachesThePadsAndStops) {
  SdlInput sdl(in);
  Attach("Pad A", 0, 0);
  Frame(sdl);
  in.RumbleAll(1.f, 0.25f);
  in.StopRumbleAll();
  // No frame runs between the calls and this check, so both must reach the pad at once. Strength 1
  // becomes 0xFFFF on both motors, and the stop arrives as a pair of zeros.
  EXPECT_EQ(rumbles, (std::vector<std::pair<Uint16, Uint16>>{{0xFFFF, 0xFFFF}, {0, 0}}));
}

}  // namespace
