/*
 * Loads the game data once at start-up, spreads it into the global build flags and id lists, and
 * keeps the list of human controllers in line with the pads plugged in. Awake runs the steps in a
 * fixed order, because the player limit reads flags set from the file and the controller set-up
 * replaces a provisional platform. From then on Update compares the pad slots with joycode, the
 * pattern stored at the last rebuild, and rebuilds the list when they differ. Bot and arcade
 * controllers are made the same way but kept outside that list.
 */
#include "data/GameData.h"

#include <algorithm>

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "input/Controller.h"

namespace tumbleberry {
namespace {

// A DS4 reports itself with a short name that says "Wireless".
bool IsDS4Name(const std::string& name) {
  // The length limit sorts out longer names that also contain the word: "Wireless Controller" has
  // 19 characters and passes, a name of 24 does not.
  return (name.find("Wireless") != std::string::npos || name.find("wireless") != std::string::npos) &&
         name.size() <= 23;
}

// Positions are written as one digit, and controllers know pads 1 to 4 only.
constexpr int kControllerPads = 4;

// Empty names are kept, because the index in this list is the pad's position.
std::vector<std::string> PadNames() {
  if (!engine::Input::HasCurrent()) return {};
  std::vector<std::string> names = engine::Input::Current().JoystickNames();
  if (names.size() > kControllerPads) names.resize(kControllerPads);
  return names;
}

}  // namespace

void GameData::Awake() {
  // A second instance leaves here, before it can point Controller::humans at its own list.
  if (!engine::KeepFirstInstance(instance, *this)) return;
  Controller::humans = &controllers;
  for (auto& [k, v] : CharTable()) charDict[k] = v;
  for (auto& [k, v] : ModeTable()) modeDict[k] = v;
  for (auto& [k, v] : PlanetTable()) planetDict[k] = v;
  if (!controlPre) {
    controlPre = engine::Template("Controller", [](engine::GameObject& o) { o.AddComponent<Controller>(); });
  }
  if (!LoadGameData()) return;  // the app stops on loadError()
  InitBuildSettings();
  InitCharsAndStages();
  maxPlayer = (Constant::EXPOMODE || Constant::DEMOMODE) ? 2 : 4;
  InitControllers();
  engine::Runtime::Current().tweens().SetDefaultClock(engine::Clock::Real);
}

// Controller::humans points into this object, so it is cleared before the list goes away. A
// duplicate must not clear the pointer that belongs to the surviving instance.
void GameData::OnDestroy() {
  if (instance == this) Controller::humans = nullptr;
  engine::ReleaseInstance(instance, *this);
}

bool GameData::LoadGameData() {
  loadError_.clear();
  auto load = loader ? loader : LoadGameDataFile;
  if (!load("GameData/" + fileName, data, loadError_)) {
    // An empty loadError() means success, so a loader that fails without a message still gets one
    // here.
    if (loadError_.empty()) loadError_ = "GameData/" + fileName + ": cannot be used";
    engine::Log(loadError_);
    return false;
  }
  return true;
}

void GameData::InitBuildSettings() {
  Constant::VERSION = data.build.version;
  Constant::DEMOMODE = data.build.demoVersion;
  Constant::EXPOMODE = data.build.expoMode;
  Constant::DEBUGMODE = data.build.debugMode;
  Constant::CHEATMODE = data.build.cheatMode;
  Constant::SWITCHMODE = data.build.switchMode;
  Constant::PSMODE = data.build.psMode;
  // Provisional: InitControllers sets the platform again from the devices it finds.
  platform = XBOX;
  Constant::PSMODE = false;
  Constant::SWITCHMODE = false;
}

void GameData::InitCharsAndStages() {
  unlockedCharIds.clear();
  unlockedModeIds.clear();
  allModeIds.clear();
  allCharIds.clear();
  // The loader has checked every key against the tables.
  for (auto& name : data.gameplay.unlockedCharacters) unlockedCharIds.push_back(charDict.at(name));
  for (auto& name : data.gameplay.unlockedModes) unlockedModeIds.push_back(modeDict.at(name));
  for (auto& [k, v] : ModeTable())
    if (v <= 4) allModeIds.push_back(v);
  for (auto& [k, v] : CharTable())
    if (v <= 9) allCharIds.push_back(v);
  // A symmetric pairing of 0 to 9: entry 2 is 5 and entry 5 is 2. Changing one entry means
  // changing its partner too.
  charRival = {1, 0, 5, 7, 6, 2, 4, 3, 9, 8};
}

// The id tells the kinds apart: 0 and 1 are keyboards, 2 to 5 pads, 9 the arcade player and -1 a
// bot.
Controller* GameData::MakeController(int id) {
  engine::GameObject* obj = controlPre.Instantiate({}, &gameObject());
  auto* c = obj->GetComponent<Controller>();
  c->Init(id);
  return c;
}

// Replaces every controller in the list, so references to the old ones must be fetched again.
// Keyboards go in first and pads after them, which makes slotNumber equal to the index in
// `controllers`.
void GameData::InitControllers() {
  for (auto& ref : controllers)
    if (Controller* c = ref.get()) gameObject().runtime().Destroy(&c->gameObject());
  controllers.clear();

  std::vector<std::string> names = PadNames();
  joysticks.clear();
  joycode.clear();
  // joycode gets one character per slot, joysticks only the named pads with their position in
  // front. Names {"", "Pad"} give joycode "01" and joysticks {"2Pad"}, and that pad's controller
  // gets id 3.
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) {
      joycode += '0';
    } else {
      joycode += '1';
      joysticks.push_back(std::to_string(i + 1) + names[i]);
    }
  }

  int pads = static_cast<int>(joysticks.size());
  // Keyboards fill the places pads leave free, up to two, or one in arcade mode: no pads give two
  // keyboards, three pads one, four pads none.
  int keyboards = std::clamp(4 - pads, 0, isArcade ? 1 : 2);
  for (int k = 0; k < keyboards; ++k) {
    Controller* c = MakeController(k);
    c->isKeyboad = true;
    c->slotNumber = k;
    controllers.emplace_back(c);
  }
  for (int g = 0; g < pads; ++g) {
    const std::string& entry = joysticks[g];
    int position = entry[0] - '0';
    Controller* c = MakeController(position + 1);
    c->slotNumber = keyboards + g;
    c->isDS4 = IsDS4Name(entry.substr(1));
    controllers.emplace_back(c);
  }

  if (keyboards > 0) platform = PC;
  if (pads > 0) {
    // The first pad sits right behind the keyboards, and it alone decides the platform when pads
    // are present.
    Controller* first = controllers[keyboards].get();
    platform = first->isDS4 ? PS4 : XBOX;
  }
  controllerUpdate = true;
}

void GameData::Update() {
  if (joyDetectCounter != 0) {
    --joyDetectCounter;
    return;
  }
  joyDetectCounter = 1;
  // Every other frame: asks for the names in place rather than for a copy of them.
  std::string code;
  activeCon = 0;
  const engine::Input* input = engine::Input::HasCurrent() ? &engine::Input::Current() : nullptr;
  // Has to build the pattern just as InitControllers does, one character per slot, or each poll
  // would see a change and rebuild. Without an input both patterns are empty and match.
  for (int pad = 1; input && pad <= std::min(kControllerPads, engine::Input::kMaxPads); ++pad) {
    const bool named = !input->JoystickName(pad).empty();
    code += named ? '1' : '0';
    if (named) ++activeCon;
  }
  if (code != joycode) {
    controllerChange = true;
    InitControllers();
  } else {
    // Cleared at the next poll, so the flag stays up for two Updates.
    controllerChange = false;
  }
}

// Bots live in their own list, so a rebuild after a pad change leaves them alone; ClearBots
// removes them.
Controller* GameData::CreateBotController() {
  Controller* c = MakeController(-1);
  botControllers.emplace_back(c);
  return c;
}

Controller* GameData::CreateArcadeController() {
  Controller* c = MakeController(9);
  arcadePlayer = c;
  return c;
}

void GameData::ClearBots() {
  for (auto& ref : botControllers)
    if (Controller* c = ref.get()) gameObject().runtime().Destroy(&c->gameObject());
  botControllers.clear();
}

}  // namespace tumbleberry
