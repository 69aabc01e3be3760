/*
 * Turns the game's action names into questions to the engine's input, for one controller or for
 * all humans at once. Most queries need an id from 0 to 5, so bots and the arcade id get "not
 * pressed" or 0. The action is renamed for a DS4 pad and then asked for by virtual name, while
 * shoulders and pause go by raw button or key. The checks over all humans record who answered in
 * lastActiveCon.
 */
#include "input/Controller.h"

#include "engine/input/Input.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"

namespace tumbleberry {
namespace {

engine::Input* In() { return engine::Input::HasCurrent() ? &engine::Input::Current() : nullptr; }

// An empty list stands in while no game data has handed one in, so callers can loop without a null
// check.
const std::vector<engine::Ref<Controller>>& Humans() {
  static const std::vector<engine::Ref<Controller>> none;
  return Controller::humans ? *Controller::humans : none;
}

}  // namespace

Controller::Controller() = default;
Controller::~Controller() = default;

void Controller::Init(int newId) {
  id = newId;
  teamId = 0;
}

std::string_view Controller::ActionName(std::string_view name) const {
  if (!isDS4) return name;
  // The DS4 reports its face buttons in another order; renaming puts the
  // game's actions on the same physical positions as on other pads.
  if (name == SMASH) return DASH;
  // Each match returns at once, so a renamed action is not renamed again. CONFIRM is "dash" and
  // therefore asks for "ultra" on a DS4.
  if (name == DASH) return ULTRA;
  if (name == ULTRA) return SMASH;
  return name;
}

std::string Controller::Virtual(std::string_view name) const {
  if (id < 0 || id >= static_cast<int>(names.size())) return {};
  // Id 2 with "dash" gives "joy1_dash".
  std::string v = names[id];
  v += '_';
  v += name;
  return v;
}

bool Controller::GetButtonDown(std::string_view name) const {
  // Pause leaves before the renaming, because it is read from a key or a raw button and has no
  // virtual name here.
  if (name == PAUSE) return GetPauseDown();
  engine::Input* in = In();
  if (!in || id < 0 || id >= static_cast<int>(names.size())) return false;
  name = ActionName(name);
  bool pad = id >= JOY1;
  if (isDS4 && name == DASHLR) {
    if (in->GetJoystickButtonDown(PadNumber(), 4) || in->GetJoystickButtonDown(PadNumber(), 5)) return true;
    return false;
  }
  // Single shoulders exist on pads only, so a keyboard answers no.
  if (name == DASHL || name == DASHR) return pad && in->GetJoystickButtonDown(PadNumber(), buttonNameToNumber(name));
  if (name == DASHLR) return false;  // shoulders count as dash only on DS4 pads
  return in->GetButtonDown(Virtual(name));
}

bool Controller::GetButtonUp(std::string_view name) const {
  engine::Input* in = In();
  if (!in || id < 0 || id >= static_cast<int>(names.size())) return false;
  return in->GetButtonUp(Virtual(ActionName(name)));
}

int Controller::GetAxisRaw(std::string_view axis) const {
  engine::Input* in = In();
  if (!in || id < 0 || id >= static_cast<int>(names.size())) return 0;
  std::string name;
  // The DS4 suffixes bring their own underscore, giving "joy1_hords4", so Virtual is not used for
  // them.
  if (isDS4) {
    if (axis == HORIZONTAL)
      name = std::string(names[id]) + hords4;
    else if (axis == VERTICAL)
      name = std::string(names[id]) + verds4;
    else
      return 0;
  } else {
    name = Virtual(axis);
  }
  // Truncated toward zero: only a full deflection counts.
  return static_cast<int>(in->GetAxisRaw(name));
}

bool Controller::GetJoystickButtonDown(int n) const {
  engine::Input* in = In();
  if (!in || id < JOY1 || id > JOY4) return false;
  // GetPauseDown asks for button 7, which is number 9 on a DS4.
  int button = (n == 7 && isDS4) ? 9 : n;
  return in->GetJoystickButtonDown(PadNumber(), button);
}

bool Controller::GetPauseDown() const {
  // Both keyboard players share Escape.
  if (id == KEY1 || id == KEY2) {
    engine::Input* in = In();
    return in && in->GetKeyDown(engine::Key::Escape);
  }
  return GetJoystickButtonDown(7);
}

int Controller::buttonNameToNumber(std::string_view name) {
  if (name == DASHL) return 4;
  if (name == DASHR) return 5;
  return 0;
}

bool Controller::AnyControlButtonDown(std::string_view name) {
  bool shoulder = name == DASHL || name == DASHR;
  if (name == DASHLR) return false;
  for (const auto& ref : Humans()) {
    Controller* c = ref.get();
    if (!c || (shoulder && c->id < JOY1)) continue;
    // The first controller in list order wins when several press in the same frame.
    if (c->GetButtonDown(name)) {
      lastActiveCon = c;
      return true;
    }
  }
  return false;
}

bool Controller::AnyControlAxisDown(std::string_view axis, int dir) {
  for (const auto& ref : Humans()) {
    Controller* c = ref.get();
    if (c && c->GetAxisRaw(axis) == dir) {
      lastActiveCon = c;
      return true;
    }
  }
  return false;
}

Controller* Controller::GetLastActiveCon() {
  // Before anyone has acted, the first human is chosen and remembered; with no humans the result
  // is null.
  if (!lastActiveCon) {
    const auto& humans = Humans();
    if (humans.empty()) return nullptr;
    lastActiveCon = humans.front();
  }
  return lastActiveCon.get();
}

void Controller::ChangeBGMLanguage() {
  if (!TextData::instance) return;
  const auto& labels = TextData::instance->data.selectBGM;
  // Both labels are replaced together or not at all, so a short list leaves the earlier pair.
  if (labels.size() >= 2) {
    BgmType[0] = labels[0];
    BgmType[1] = labels[1];
  }
}

// Per-player patterns are not offered: the request is accepted and dropped.
void Controller::StartVibration(const std::string&, float) {}

void Controller::StartVibrationAll(const std::string&, float) {
  if (!SaveData::instance || !SaveData::instance->data.rumbleOn) return;
  engine::Input* in = In();
  if (in) in->RumbleAll(1.0f, 0.25f);
}

void Controller::StopVibration() { vibrating_ = false; }

void Controller::StopVibrationAll() {
  engine::Input* in = In();
  // Stopping does not look at rumbleOn, so a rumble already running ends even after the setting is
  // turned off.
  if (in) in->StopRumbleAll();
  for (const auto& ref : Humans())
    if (Controller* c = ref.get()) c->StopVibration();
}

}  // namespace tumbleberry
