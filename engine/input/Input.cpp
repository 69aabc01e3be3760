/*
 * Gathers input changes in a queue and applies them once per frame, so key, pad and touch reads
 * within a frame agree. The setters check their arguments and push a Change; BeginFrame saves the
 * old key and button state, runs the queue through Apply, holds back changes that would hide an
 * edge, and rebuilds the touch list. The Get calls compare the current state with the saved one,
 * either directly or by way of the bindings. A shared list of live inputs answers Current.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Live inputs, oldest first; the last one is current.
std::vector<Input*>& Live() {
  // Built on first use, so an Input constructed during static initialisation finds it ready
  // whatever the order of source files.
  static std::vector<Input*> live;
  return live;
}

}  // namespace

Input::Input() : bindings_(Bindings::Defaults()) { Live().push_back(this); }

Input::~Input() {
  auto& live = Live();
  // Searched for rather than popped, as inputs may be destroyed in any order. When the newest
  // goes, the one before it is current again.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Input& Input::Current() {
  if (Live().empty()) {
    Log("Input::Current called with no live Input");
    std::abort();
  }
  return *Live().back();
}

bool Input::HasCurrent() { return !Live().empty(); }

bool Input::LoadBindings(std::string_view jsonText, std::string& error) {
  // bindings_ can be the output directly, because Parse writes to it only on success.
  return Bindings::Parse(jsonText, bindings_, error);
}

bool Input::LoadBindingsFile(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
  // reported here as well.
  if (!file || !(text << file.rdbuf())) {
    error = path + ": cannot be read";
    return false;
  }
  if (!LoadBindings(text.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool Input::LoadBindingsFileOrDefaults(const std::string& path) {
  std::string error;
  if (LoadBindingsFile(path, error)) return true;
  Log(error + "; using the built-in input bindings");
  // A failed load keeps whatever table was there, perhaps from an earlier file, so the defaults
  // have to be put back explicitly.
  bindings_ = Bindings::Defaults();
  return false;
}

// `previous` selects the state saved at the start of BeginFrame instead of the current one, which
// lets the Down and Up queries ask the same question of both frames.
bool Input::ButtonHeld(const ButtonBinding& b, bool previous) const {
  const auto& keys = previous ? prevKeys_ : keys_;
  for (Key k : b.keys)
    if (keys[static_cast<int>(k)]) return true;
  // A binding without gamepad buttons has pad 0, which ValidPad rejects.
  if (ValidPad(b.pad)) {
    const auto& buttons = previous ? prevButtons_[b.pad - 1] : pads_[b.pad - 1].buttons;
    for (int n : b.padButtons)
      if (n >= 0 && n < kMaxPadButtons && buttons[n]) return true;
  }
  return false;
}

bool Input::GetButton(std::string_view name) const {
  const ButtonBinding* b = bindings_.FindButton(name);
  return b && ButtonHeld(*b, false);
}

bool Input::GetButtonDown(std::string_view name) const {
  const ButtonBinding* b = bindings_.FindButton(name);
  // The edge belongs to the binding as a whole: while "keypad 1" holds key2_smash, pressing ","
  // gives no second Down, and letting go of one of the two gives no Up.
  return b && ButtonHeld(*b, false) && !ButtonHeld(*b, true);
}

bool Input::GetButtonUp(std::string_view name) const {
  const ButtonBinding* b = bindings_.FindButton(name);
  return b && !ButtonHeld(*b, false) && ButtonHeld(*b, true);
}

float Input::GetAxisRaw(std::string_view name) const {
  const AxisBinding* a = bindings_.FindAxis(name);
  if (!a) return 0;
  auto anyHeld = [this](const std::vector<Key>& keys) {
    return std::any_of(keys.begin(), keys.end(), [this](Key k) { return keys_[static_cast<int>(k)]; });
  };
  float fromKeys = (anyHeld(a->positive) ? 1.f : 0.f) - (anyHeld(a->negative) ? 1.f : 0.f);
  float fromPad = 0;
  if (ValidPad(a->pad)) {
    fromPad = GetJoystickAxis(a->pad, a->padAxis);
    // A stick's dead zone is a circle: a square one would swallow a diagonal
    // push that is plainly meant, and pass a drift along one axis.
    float reach = std::fabs(fromPad);
    // Flipping the lowest bit finds the stick's other axis: 0 pairs with 1, 2 with 3. With x and y
    // both 0.15 and a dead zone of 0.2, the reach is about 0.21, so x reads 0.15 although it would
    // be cut on its own. Triggers (4 and 5) are measured alone.
    if (a->padAxis < kStickAxes) reach = std::hypot(fromPad, GetJoystickAxis(a->pad, a->padAxis ^ 1));
    if (reach < a->deadZone) fromPad = 0;
  }
  // A tie goes to the keys: a stick at 1 against a held negative key reads -1.
  return std::fabs(fromPad) > std::fabs(fromKeys) ? fromPad : fromKeys;
}

bool Input::GetKey(Key key) const {
  int i = static_cast<int>(key);
  // Index 0 never reads as held: SetKey refuses it, and the key scans below start from 1.
  return i > 0 && i < kKeyCount && keys_[i];
}

bool Input::GetKeyDown(Key key) const {
  int i = static_cast<int>(key);
  return i > 0 && i < kKeyCount && keys_[i] && !prevKeys_[i];
}

bool Input::GetKeyUp(Key key) const {
  int i = static_cast<int>(key);
  return i > 0 && i < kKeyCount && !keys_[i] && prevKeys_[i];
}

bool Input::AnyKeyDown() const {
  for (int i = 1; i < kKeyCount; ++i)
    if (keys_[i] && !prevKeys_[i]) return true;
  for (int p = 0; p < kMaxPads; ++p)
    for (int b = 0; b < kMaxPadButtons; ++b)
      if (pads_[p].buttons[b] && !prevButtons_[p][b]) return true;
  return touchBegan_;
}

bool Input::AnyKey() const {
  for (int i = 1; i < kKeyCount; ++i)
    if (keys_[i]) return true;
  for (int p = 0; p < kMaxPads; ++p)
    for (int b = 0; b < kMaxPadButtons; ++b)
      if (pads_[p].buttons[b]) return true;
  // A finger that lifted this frame is still listed, with phase Ended, but no longer counts as
  // down.
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase != Touch::Ended; });
}

bool Input::GetJoystickButton(int pad, int button) const {
  return ValidPad(pad) && button >= 0 && button < kMaxPadButtons && pads_[pad - 1].buttons[button];
}

bool Input::GetJoystickButtonDown(int pad, int button) const {
  // The first test has checked both ranges, so prevButtons_ is indexed only after it passes.
  return GetJoystickButton(pad, button) && !prevButtons_[pad - 1][button];
}

bool Input::GetJoystickButtonUp(int pad, int button) const {
  // The ranges are spelt out because negating GetJoystickButton would turn an out-of-range pad
  // into a released button.
  return ValidPad(pad) && button >= 0 && button < kMaxPadButtons && !pads_[pad - 1].buttons[button] &&
         prevButtons_[pad - 1][button];
}

float Input::GetJoystickAxis(int pad, int axis) const {
  return ValidPad(pad) && axis >= 0 && axis < kMaxPadAxes ? pads_[pad - 1].axes[axis] : 0.f;
}

std::vector<std::string> Input::JoystickNames() const {
  std::vector<std::string> names;
  for (int pad = 1; pad <= kMaxPads; ++pad) names.emplace_back(JoystickName(pad));
  return names;
}

std::string_view Input::JoystickName(int pad) const {
  if (!ValidPad(pad)) return {};
  const Pad& p = pads_[static_cast<size_t>(pad - 1)];
  // The view refers to the stored name, which a connect or disconnect replaces in BeginFrame, so
  // it should not be kept across frames.
  return p.connected ? std::string_view(p.name) : std::string_view();
}

void Input::RumbleAll(float strength, float seconds) {
  if (!rumbleSink_) return;
  // Goes straight to the sink without the queue, so it reaches the pads that were connected as of
  // the last BeginFrame.
  for (int p = 1; p <= kMaxPads; ++p)
    if (pads_[p - 1].connected) rumbleSink_(p, Clamp01(strength), std::max(0.f, seconds));
}

void Input::StopRumbleAll() {
  if (!rumbleSink_) return;
  for (int p = 1; p <= kMaxPads; ++p)
    if (pads_[p - 1].connected) rumbleSink_(p, 0, 0);
}

void Input::SetKey(Key key, bool down) {
  int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return;
  Change c;
  c.kind = Change::KeyState;
  c.index = i;
  c.down = down;
  queue_.push_back(std::move(c));
}

void Input::SetJoystickButton(int pad, int button, bool down) {
  if (!ValidPad(pad) || button < 0 || button >= kMaxPadButtons) return;
  Change c;
  c.kind = Change::Button;
  c.pad = pad;
  c.index = button;
  c.down = down;
  queue_.push_back(std::move(c));
}

void Input::SetJoystickAxis(int pad, int axis, float value) {
  // NaN is refused because it fails every ordered comparison, including the dead-zone test in
  // GetAxisRaw.
  if (!ValidPad(pad) || axis < 0 || axis >= kMaxPadAxes || std::isnan(value)) return;
  Change c;
  c.kind = Change::Axis;
  c.pad = pad;
  c.index = axis;
  c.value = Clamp(value, -1.f, 1.f);
  queue_.push_back(std::move(c));
}

void Input::ConnectJoystick(int pad, std::string name) {
  if (!ValidPad(pad)) return;
  Change c;
  c.kind = Change::Connect;
  c.pad = pad;
  c.name = std::move(name);
  queue_.push_back(std::move(c));
}

void Input::DisconnectJoystick(int pad) {
  if (!ValidPad(pad)) return;
  Change c;
  c.kind = Change::Disconnect;
  c.pad = pad;
  queue_.push_back(std::move(c));
}

void Input::SetTouches(std::vector<Touch> touches, int source) {
  if (source < 0 || source >= kTouchSources) return;
  Change c;
  c.kind = Change::Touches;
  c.index = source;
  c.touches = std::move(touches);
  queue_.push_back(std::move(c));
}

void Input::SetTouchSupported(bool supported) {
  Change c;
  c.kind = Change::TouchSupport;
  c.down = supported;
  queue_.push_back(std::move(c));
}

void Input::SetAcceleration(Vec3 acceleration) {
  Change c;
  c.kind = Change::Accel;
  c.acceleration = acceleration;
  queue_.push_back(std::move(c));
}

std::vector<Key> Input::DropQueued() {
  std::vector<Key> pressed;
  // The queue also holds changes that BeginFrame put off, so those are dropped too. A key queued
  // down twice is returned twice, and the state already applied is left alone.
  for (const Change& c : queue_)
    if (c.kind == Change::KeyState && c.down) pressed.push_back(static_cast<Key>(c.index));
  queue_.clear();
  return pressed;
}

void Input::SetRumbleSink(std::function<void(int, float, float)> sink) { rumbleSink_ = std::move(sink); }

// Names the line in which a change waits. Each key has its own, while a pad has one for its
// buttons, axes and connection together: pad 1 gives kKeyCount and pad 4 gives kKeyCount + 3, the
// last slot of `blocked`. The other kinds never wait and get -1.
int Input::Channel(const Change& c) {
  switch (c.kind) {
    case Change::KeyState:
      return c.index;
    case Change::Button:
    case Change::Axis:
    case Change::Connect:
    case Change::Disconnect:
      return kKeyCount + c.pad - 1;
    default:
      return -1;
  }
}

bool Input::Apply(const Change& c, std::array<bool, kKeyCount>& keyToggled,
                  std::array<std::array<bool, kMaxPadButtons>, kMaxPads>& buttonToggled) {
  switch (c.kind) {
    case Change::KeyState:
      // A repeat of the current state is accepted without marking a toggle, so it uses up nothing
      // of the frame's one change per key.
      if (keys_[c.index] == c.down) return true;
      if (keyToggled[c.index]) return false;
      keys_[c.index] = c.down;
      keyToggled[c.index] = true;
      return true;
    case Change::Button: {
      bool& held = pads_[c.pad - 1].buttons[c.index];
      if (held == c.down) return true;
      if (buttonToggled[c.pad - 1][c.index]) return false;
      held = c.down;
      buttonToggled[c.pad - 1][c.index] = true;
      return true;
    }
    case Change::Axis:
      // Axes have no edges to protect, so several values in one frame simply overwrite each other
      // and the last one stays.
      pads_[c.pad - 1].axes[c.index] = c.value;
      return true;
    case Change::Connect:
    case Change::Disconnect: {
      Pad& pad = pads_[c.pad - 1];
      auto& toggled = buttonToggled[c.pad - 1];
      // Releasing a button pressed in this same frame would hide its Down.
      for (int b = 0; b < kMaxPadButtons; ++b)
        if (pad.buttons[b] && toggled[b]) return false;
      for (int b = 0; b < kMaxPadButtons; ++b)
        if (pad.buttons[b]) {
          // Marked as toggled so that a press queued after the reconnect waits a frame; otherwise
          // the button would look held throughout and its Up would be lost.
          pad.buttons[b] = false;
          toggled[b] = true;
        }
      pad.axes.fill(0);
      pad.connected = c.kind == Change::Connect;
      pad.name = c.kind == Change::Connect ? c.name : std::string();
      return true;
    }
    case Change::Touches:
      // A second list from the same source in one frame replaces the first.
      sourceTouches_[static_cast<size_t>(c.index)] = c.touches;
      return true;
    case Change::TouchSupport:
      touchSupported_ = c.down;
      return true;
    case Change::Accel:
      acceleration_ = c.acceleration;
      return true;
  }
  return true;
}

void Input::BeginFrame() {
  ++framesBegun_;
  // Must come before any change is applied, since the Down and Up reads compare against this copy.
  prevKeys_ = keys_;
  for (int p = 0; p < kMaxPads; ++p) prevButtons_[p] = pads_[p].buttons;
  std::array<bool, kTouchSources> touchesChanged{};

  std::array<bool, kKeyCount> keyToggled{};
  std::array<std::array<bool, kMaxPadButtons>, kMaxPads> buttonToggled{};
  std::array<bool, kKeyCount + kMaxPads> blocked{};
  std::vector<Change> pending;
  pending.swap(queue_);
  std::vector<Change> later;
  for (Change& c : pending) {
    int ch = Channel(c);
    // Once one change of a key or pad waits, the later ones of that key or
    // pad wait behind it, so their order is kept.
    if (ch >= 0 && blocked[ch]) {
      later.push_back(std::move(c));
      continue;
    }
    if (!Apply(c, keyToggled, buttonToggled)) {
      // ch cannot be -1 here: Apply refuses only key, button and connection changes, and those all
      // have a channel.
      blocked[ch] = true;
      later.push_back(std::move(c));
      continue;
    }
    if (c.kind == Change::Touches) touchesChanged[static_cast<size_t>(c.index)] = true;
  }
  // A frame without a new touch list carries the fingers on: they rest where
  // they were, and those that ended are gone.
  touches_.clear();
  for (size_t s = 0; s < sourceTouches_.size(); ++s) {
    std::vector<Touch>& list = sourceTouches_[s];
    // A source that sent a list, even an empty one, is taken at its word. For a silent source a
    // Began finger turns Stationary, so touchBegan_ is true for one frame only.
    if (!touchesChanged[s]) {
      std::erase_if(list, [](const Touch& t) { return t.phase == Touch::Ended; });
      for (Touch& t : list) t.phase = Touch::Stationary;
    }
    touches_.insert(touches_.end(), list.begin(), list.end());
  }
  touchBegan_ = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == Touch::Began; });
  // Put at the front so that they precede whatever is queued later. Press, release and press of
  // one key, queued together while it is up, thus give Down, Up and Down over three frames.
  queue_.insert(queue_.begin(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
}

}  // namespace engine
