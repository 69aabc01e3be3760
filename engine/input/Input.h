#pragma once
// The platform input layer: the state of keys, gamepads, touches and the
// accelerometer for the current frame, and virtual buttons and axes over them.
//
// Backends (SDL, scripts) queue changes through the Set*/Connect* calls at
// any time; the queue is applied at the next BeginFrame, in order, so the
// whole frame sees one state and every edge (Down/Up) lasts exactly one frame.
//
// Gamepad button numbers: 0 A, 1 B, 2 X, 3 Y, 4 left shoulder, 5 right
// shoulder, 6 back, 7 start, 8 left stick, 9 right stick; a pad named as the
// DS4 family instead uses 0 Square, 1 Cross, 2 Circle, 3 Triangle, 4 L1,
// 5 R1, 6 L2, 7 R2, 8 Share, 9 Options, 10 L3, 11 R3. Axes: 0 left stick x,
// 1 left stick y (up positive), 2 right stick x, 3 right stick y (up
// positive), 4 left trigger, 5 right trigger (0 to 1).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/Bindings.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class Input : public System {
 public:
  static constexpr int kMaxPads = Bindings::kMaxPads;
  static constexpr int kMaxPadButtons = Bindings::kMaxPadButtons;
  static constexpr int kMaxPadAxes = Bindings::kMaxPadAxes;
  // Axes 0-3 are the two sticks, x and y of each in turn (0 and 1, 2 and 3).
  static constexpr int kStickAxes = 4;

  // Starts with the built-in bindings; the newest live Input becomes Current().
  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The newest live Input; only when HasCurrent().
  static Input& Current();
  static bool HasCurrent();

  // Replaces every binding from JSON text (format in Bindings.h). On bad input
  // returns false with `error` naming the entry, and keeps the bindings it had.
  bool LoadBindings(std::string_view jsonText, std::string& error);
  // The same from a file; a missing or unreadable file is an error too.
  bool LoadBindingsFile(const std::string& path, std::string& error);
  // The app's start-up: the file's bindings, or else the built-in ones with a
  // log line saying why. True when the file was used.
  bool LoadBindingsFileOrDefaults(const std::string& path);
  const Bindings& bindings() const { return bindings_; }

  // Virtual buttons: held / went down this frame / released this frame. An
  // unbound name reads false.
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // Virtual axis in [-1, 1]; keys give exactly -1/0/1, a stick its raw value
  // once the stick (both of its axes together) is pushed past the binding's
  // dead zone. An unbound name reads 0.
  float GetAxisRaw(std::string_view name) const;

  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  // Any key or gamepad button went down, or a touch began, this frame.
  bool AnyKeyDown() const;
  // Any key or gamepad button is held, or a touch is down, this frame.
  bool AnyKey() const;

  // Gamepads by position 1-4 and button number; out-of-range reads false / 0.
  bool GetJoystickButton(int pad, int button) const;
  bool GetJoystickButtonDown(int pad, int button) const;
  bool GetJoystickButtonUp(int pad, int button) const;
  // Raw value in [-1, 1] (triggers 0 to 1), no dead zone.
  float GetJoystickAxis(int pad, int axis) const;
  // Always kMaxPads entries: the name of the gamepad at position i + 1, "" for a free one.
  std::vector<std::string> JoystickNames() const;
  // The name of the gamepad at position `pad` (1-4), "" for a free position or
  // one out of range; for callers that look every frame, as it copies nothing.
  std::string_view JoystickName(int pad) const;

  // Touches of this frame (the mouse with the left button held is id 0).
  const std::vector<Touch>& touches() const { return touches_; }
  bool touchSupported() const { return touchSupported_; }
  // In units of gravity; zero where the device has no accelerometer.
  Vec3 acceleration() const { return acceleration_; }

  // The platform's default vibration on every connected gamepad that has it;
  // strength 0 to 1, seconds of vibration. Takes effect at once.
  void RumbleAll(float strength, float seconds);
  void StopRumbleAll();

  // --- Backend side. Every change is queued and takes effect at the next
  // BeginFrame, in order; a press and its release queued for the same frame
  // still give Down in that frame and Up in the next. Out-of-range pads,
  // buttons and axes are ignored.
  void SetKey(Key key, bool down);
  void SetJoystickButton(int pad, int button, bool down);
  // Value is clamped to [-1, 1].
  void SetJoystickAxis(int pad, int axis, float value);
  // Names the gamepad at position `pad`; its buttons and axes start at rest.
  void ConnectJoystick(int pad, std::string name);
  // Frees the position: its held buttons read as released (Up) in that frame.
  void DisconnectJoystick(int pad);
  // The fingers of the frame, with their phases. A frame that gets no new list
  // keeps the last one at rest: Ended fingers go, the others turn Stationary.
  // Each source (0 the device backend, 1 an input script) keeps its own list,
  // so scripted taps mix with real fingers; touches() holds both.
  static constexpr int kTouchSources = 2;
  void SetTouches(std::vector<Touch> touches, int source = 0);
  void SetTouchSupported(bool supported);
  void SetAcceleration(Vec3 acceleration);
  // Who turns rumble requests into vibration: called per connected pad with
  // strength 0 to 1 and seconds (0, 0 to stop). Without a sink rumble does nothing.
  void SetRumbleSink(std::function<void(int pad, float strength, float seconds)> sink);

  // Drops every change queued since the last frame and returns the keys that
  // went down among them: a replay's window reads its own keys this way, so
  // that the real devices never reach the match it plays.
  std::vector<Key> DropQueued();

  // Applies the queue; edges are relative to the previous frame.
  void BeginFrame() override;
  // How many frames have begun, so that a feeder can tell whether it runs before this system.
  long framesBegun() const { return framesBegun_; }

 private:
  struct Pad {
    bool connected = false;
    std::string name;
    std::array<bool, kMaxPadButtons> buttons{};
    std::array<float, kMaxPadAxes> axes{};
  };
  struct Change {
    enum Kind { KeyState, Button, Axis, Connect, Disconnect, Touches, TouchSupport, Accel } kind = KeyState;
    int pad = 0;     // 1-4 for gamepad changes
    int index = 0;   // key, button or axis
    bool down = false;
    float value = 0;
    std::string name;
    std::vector<Touch> touches;
    Vec3 acceleration;
  };

  // False when the change must wait a frame so an edge made this frame is seen.
  bool Apply(const Change& c, std::array<bool, kKeyCount>& keyToggled,
             std::array<std::array<bool, kMaxPadButtons>, kMaxPads>& buttonToggled);
  static int Channel(const Change& c);
  bool ButtonHeld(const ButtonBinding& b, bool previous) const;
  static bool ValidPad(int pad) { return pad >= 1 && pad <= kMaxPads; }

  Bindings bindings_;
  std::vector<Change> queue_;
  std::array<bool, kKeyCount> keys_{};
  std::array<bool, kKeyCount> prevKeys_{};
  std::array<Pad, kMaxPads> pads_{};
  std::array<std::array<bool, kMaxPadButtons>, kMaxPads> prevButtons_{};
  std::vector<Touch> touches_;
  std::array<std::vector<Touch>, kTouchSources> sourceTouches_;
  bool touchBegan_ = false;
  bool touchSupported_ = false;
  Vec3 acceleration_;
  std::function<void(int, float, float)> rumbleSink_;
  long framesBegun_ = 0;
};

}  // namespace engine
