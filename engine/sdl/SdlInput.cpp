/*
 * Turns SDL events into calls on the engine's Input: keys, controllers, touches (with the left
 * mouse button as one more finger) and the accelerometer. Rumble goes the other way, from Input
 * back to the controllers. Keys, buttons and axes are passed on as HandleEvent gets them, while
 * fingers collect in a list until Poll hands it over. A frame's events should go through
 * HandleEvent before a single Poll, because Poll also moves the touch phases on. Open controllers
 * are found by SDL instance id, and one without a slot has its input ignored until a slot frees
 * up.
 */
#include "engine/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Pads whose name the game reads as the DS4 family carry this one.
constexpr const char* kDs4Name = "Wireless Controller";
constexpr size_t kMaxNameLength = 40;
// How far a trigger must travel to count as the DS4's L2/R2 button.
constexpr float kTriggerPress = 0.5f;

// The ranges are mapped by offset, so Key must keep its letters, digits 1 to 9, keypad 1 to 9 and
// F1 to F12 in the same unbroken order as SDL: SDL_SCANCODE_C is A + 2 and becomes Key::A + 2.
Key KeyFromScancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
    return static_cast<Key>(static_cast<int>(Key::Keypad1) + (sc - SDL_SCANCODE_KP_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
  // SDL places 0 after 9 on both the main row and the keypad, so the zeros fall outside the ranges
  // above and are mapped here.
  switch (sc) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_KP_0: return Key::Keypad0;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    default: return Key::Unknown;
  }
}

// Button number in the pad's family numbering, -1 for buttons the game has no number for.
int ButtonNumber(SDL_GameControllerButton b, bool ds4) {
  // SDL names the face buttons by position. The lower one, A, is 1 in the DS4 numbering and 0
  // otherwise. Back and Start move up by two for the DS4 family, whose triggers take 6 and 7.
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return ds4 ? 1 : 0;
    case SDL_CONTROLLER_BUTTON_B: return ds4 ? 2 : 1;
    case SDL_CONTROLLER_BUTTON_X: return ds4 ? 0 : 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return ds4 ? 8 : 6;
    case SDL_CONTROLLER_BUTTON_START: return ds4 ? 9 : 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return ds4 ? 10 : 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return ds4 ? 11 : 9;
    default: return -1;
  }
}

// Sint16 reaches one step further down than up: -32768 / 32767 is just below -1, so the clamp is
// needed to keep the range.
float AxisValue(Sint16 v) { return Clamp(v / 32767.f, -1.f, 1.f); }

bool IsDs4Family(SDL_GameController* c) {
  SDL_GameControllerType type = SDL_GameControllerGetType(c);
  return type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5;
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(input) {
  // The sink captures this object, so the destructor has to take it back. Input must outlive this
  // object, which still calls it then.
  input_.SetRumbleSink([this](int slot, float strength, float seconds) { Rumble(slot, strength, seconds); });
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
  // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null
  // and the search goes on.
  if (SDL_WasInit(SDL_INIT_SENSOR))
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
}

SdlInput::~SdlInput() {
  // Cleared before the controllers close, so that no rumble request can reach a closed one.
  input_.SetRumbleSink(nullptr);
  for (Pad& p : pads_) {
    // A pad still waiting for a slot was never announced to Input, so there is nothing to
    // disconnect.
    if (p.slot) input_.DisconnectJoystick(p.slot);
    SDL_GameControllerClose(p.controller);
  }
  if (accelerometer_) SDL_SensorClose(accelerometer_);
}

std::string SdlInput::PadName(const std::string& sdlName, bool ds4Family) {
  if (ds4Family) return kDs4Name;
  // The game takes a short name with "wireless" in it for the DS4 family, so
  // the word is dropped from every other pad's name.
  std::string lower = sdlName;
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string name;
  for (size_t i = 0; i < sdlName.size();) {
    // The match ignores case, while the kept characters come from the original spelling. "Pro
    // Wireless Gamepad" gives "Pro ", skips the word, then drops the second space because the name
    // already ends in one: "Pro Gamepad".
    if (lower.compare(i, 8, "wireless") == 0) {
      i += 8;
      continue;
    }
    if (sdlName[i] != ' ' || (!name.empty() && name.back() != ' ')) name += sdlName[i];
    ++i;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // The cut can land just after a space, so trailing spaces are trimmed once more below.
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name.empty() ? "Gamepad" : name;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Scancodes are physical positions, so bindings stay in place whatever the keyboard layout.
      // Auto-repeat arrives as further SDL_KEYDOWN events and sets the same key down again.
      Key k = KeyFromScancode(e.key.keysym.scancode);
      if (k != Key::Unknown) input_.SetKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index; for the removal below and the button and axis
      // events it is an instance id. The two must not be mixed up.
      OpenController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* p = FindPad(e.cbutton.which))
        OnButton(*p, static_cast<SDL_GameControllerButton>(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* p = FindPad(e.caxis.which)) OnAxis(*p, static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse is reported as itself
      Vec2 at = FingerPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN)
        FingerDown(e.tfinger.fingerId, false, at);
      else if (e.type == SDL_FINGERMOTION)
        FingerMove(e.tfinger.fingerId, false, at);
      else
        FingerUp(e.tfinger.fingerId, false, at);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also makes mouse events out of touches; those are skipped here, or one finger would
      // count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        FingerDown(0, true, Vec2(e.button.x, e.button.y));
      else
        FingerUp(0, true, Vec2(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        FingerMove(0, true, Vec2(e.motion.x, e.motion.y));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        // Kept as the fallback size for FingerPixels when a touch names no window SDL knows.
        windowW_ = e.window.data1;
        windowH_ = e.window.data2;
      }
      break;
    default:
      break;
  }
}

// The order matters: the list is handed over first, then fingers reported as ended are removed,
// then the rest move on. A finger that goes down and up between two polls is thus reported as
// Began by the first and Ended by the second.
void SdlInput::Poll() {
  std::vector<Touch> touches;
  touches.reserve(fingers_.size());
  for (const Finger& f : fingers_) touches.push_back(Touch{f.id, f.position, f.phase});
  input_.SetTouches(std::move(touches));
  std::erase_if(fingers_, [](const Finger& f) { return f.phase == Touch::Ended; });
  for (Finger& f : fingers_) {
    f.phase = f.endPending ? Touch::Ended : Touch::Stationary;
    f.endPending = false;
  }

  bool touch = SDL_GetNumTouchDevices() > 0;
  if (touch != touchSupported_) {
    touchSupported_ = touch;
    input_.SetTouchSupported(touch);
  }
  if (accelerometer_) {
    float data[3] = {0, 0, 0};
    // SDL reads m/s^2 with +z out of a screen lying face up; the game wants
    // units of gravity with such a device reading (0, 0, -1).
    if (SDL_SensorGetData(accelerometer_, data, 3) == 0)
      input_.SetAcceleration(Vec3(data[0], data[1], data[2]) * (-1.f / SDL_STANDARD_GRAVITY));
  }
}

void SdlInput::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // SDL announces pads attached before its start with an event too, which
  // would open them twice.
  SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A negative id means SDL could not identify the device.
  if (instance < 0 || FindPad(instance)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  Pad pad;
  pad.controller = c;
  pad.instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  pad.ds4 = IsDs4Family(c);
  const char* sdlName = SDL_GameControllerName(c);
  pad.name = PadName(sdlName ? sdlName : "", pad.ds4);
  // Stored before the slot is given, because GiveSlot writes the slot into the entry it is passed,
  // and that must be the one in the list.
  pads_.push_back(pad);
  GiveSlot(pads_.back());
}

// Gives the lowest free slot: with 1 and 3 held, the pad gets 2. When all are taken the slot stays
// 0, which marks the pad as waiting.
void SdlInput::GiveSlot(Pad& pad) {
  for (int slot = 1; slot <= Input::kMaxPads; ++slot) {
    bool taken = std::any_of(pads_.begin(), pads_.end(), [slot](const Pad& p) { return p.slot == slot; });
    if (!taken) {
      pad.slot = slot;
      input_.ConnectJoystick(slot, pad.name);
      return;
    }
  }
}

void SdlInput::CloseController(SDL_JoystickID instance) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [instance](const Pad& p) { return p.instance == instance; });
  if (it == pads_.end()) return;
  // Copied now, since erasing the pad below invalidates the iterator.
  int freed = it->slot;
  if (freed) input_.DisconnectJoystick(freed);
  SDL_GameControllerClose(it->controller);
  // Erased before the search for a waiting pad, as GiveSlot would otherwise still see the slot as
  // taken.
  pads_.erase(it);
  // A fifth pad waits for a position; the first to arrive takes the freed one.
  if (freed)
    for (Pad& p : pads_)
      if (p.slot == 0) {
        GiveSlot(p);
        break;
      }
}

SdlInput::Pad* SdlInput::FindPad(SDL_JoystickID instance) {
  for (Pad& p : pads_)
    if (p.instance == instance) return &p;
  return nullptr;
}

void SdlInput::OnButton(Pad& pad, SDL_GameControllerButton button, bool down) {
  if (!pad.slot) return;
  int* dpad = nullptr;
  int dir = 0;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad = &pad.dpadX; dir = -1; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad = &pad.dpadX; dir = 1; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad = &pad.dpadY; dir = 1; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad = &pad.dpadY; dir = -1; break;
    default: break;
  }
  if (dpad) {
    // The latest press wins, and a release clears the axis only if it still points that way: left,
    // then right, then letting go of left keeps 1.
    if (down)
      *dpad = dir;
    else if (*dpad == dir)
      *dpad = 0;
    PushStick(pad);
    return;
  }
  int n = ButtonNumber(button, pad.ds4);
  if (n >= 0) input_.SetJoystickButton(pad.slot, n, down);
}

void SdlInput::OnAxis(Pad& pad, SDL_GameControllerAxis axis, Sint16 value) {
  if (!pad.slot) return;
  float v = AxisValue(value);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      pad.stickX = v;
      PushStick(pad);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      pad.stickY = -v;  // SDL's y grows downwards
      PushStick(pad);
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      input_.SetJoystickAxis(pad.slot, 2, v);
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      input_.SetJoystickAxis(pad.slot, 3, -v);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
      int which = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? 0 : 1;
      // Triggers rest at 0 in SDL, so a negative value counts as not pressed.
      v = std::max(0.f, v);
      input_.SetJoystickAxis(pad.slot, 4 + which, v);
      // The DS4 family numbers its triggers as buttons 6 and 7.
      bool held = v >= kTriggerPress;
      // Sent only when the press threshold is crossed: a raw 16383 is just under 0.5 and 16384
      // just over.
      if (pad.ds4 && held != pad.triggerHeld[which]) input_.SetJoystickButton(pad.slot, 6 + which, held);
      pad.triggerHeld[which] = held;
      break;
    }
    default:
      break;
  }
}

// The d-pad, while pressed, stands in for the left stick on axes 0 and 1.
void SdlInput::PushStick(Pad& pad) {
  // The stick's own value stays stored, so it returns when the d-pad is let go: with the stick at
  // -0.4 and right pressed, axis 0 reads 1, then -0.4 again. The two axes are decided separately.
  input_.SetJoystickAxis(pad.slot, 0, pad.dpadX ? static_cast<float>(pad.dpadX) : pad.stickX);
  input_.SetJoystickAxis(pad.slot, 1, pad.dpadY ? static_cast<float>(pad.dpadY) : pad.stickY);
}

// Lifted fingers stay listed until Poll has reported them but are not found here, so a new touch
// that reuses an SDL id gets an entry of its own. The mouse is matched by its flag alone.
SdlInput::Finger* SdlInput::FindFinger(SDL_FingerID sdlId, bool mouse) {
  for (Finger& f : fingers_)
    if (f.mouse == mouse && (mouse || f.sdlId == sdlId) && f.phase != Touch::Ended && !f.endPending) return &f;
  return nullptr;
}

void SdlInput::FingerDown(SDL_FingerID sdlId, bool mouse, Vec2 position) {
  if (Finger* f = FindFinger(sdlId, mouse)) {  // a lift we never heard of
    f->position = position;
    return;
  }
  Finger f;
  f.sdlId = sdlId;
  f.mouse = mouse;
  f.position = position;
  // Lifted fingers still in the list count as holding their ids, so an id is not given to a new
  // finger before its end has been reported. With 1 and 3 listed, the next finger gets 2.
  if (!mouse) {
    // Fingers take the lowest id above the mouse's 0 that no finger holds.
    f.id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& o) { return o.id == f.id; })) ++f.id;
  }
  fingers_.push_back(f);
}

void SdlInput::FingerMove(SDL_FingerID sdlId, bool mouse, Vec2 position) {
  Finger* f = FindFinger(sdlId, mouse);
  if (!f) return;
  f->position = position;
  // A finger still in Began stays there, so its start is not lost; several moves between polls
  // merge into the last position.
  if (f->phase == Touch::Stationary) f->phase = Touch::Moved;
}

void SdlInput::FingerUp(SDL_FingerID sdlId, bool mouse, Vec2 position) {
  Finger* f = FindFinger(sdlId, mouse);
  if (!f) return;
  f->position = position;
  // Ending it at once would hide the start from the game, so the end waits until Poll has reported
  // Began.
  if (f->phase == Touch::Began)
    f->endPending = true;
  else
    f->phase = Touch::Ended;
}

Vec2 SdlInput::FingerPixels(Uint32 windowId, float x, float y) const {
  int w = windowW_, h = windowH_;
  // Touches arrive as fractions of the window, so 0.5 across a 1280 wide window becomes 640, the
  // same units as the mouse positions.
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return Vec2(x, y);  // no window known: leave it normalised
  return Vec2(x * w, y * h);
}

void SdlInput::Rumble(int slot, float strength, float seconds) {
  for (Pad& p : pads_) {
    if (p.slot != slot || !SDL_GameControllerHasRumble(p.controller)) continue;
    // Both motors get the same level: a strength of 0.5 becomes 32767 of 65535. The duration is
    // capped at 60 seconds, or 60000 ms.
    auto level = static_cast<Uint16>(Clamp01(strength) * 0xFFFF);
    auto ms = static_cast<Uint32>(std::min(seconds, 60.f) * 1000.f);
    SDL_GameControllerRumble(p.controller, level, level, ms);
  }
}

}  // namespace engine
