#include "extras/Opening.h"

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "persist/SaveData.h"

namespace tumbleberry {

void Opening::Awake() {
  if (GameData::instance) GameData::instance->isAttractMode = false;
}

void Opening::Start() {
  LoadData();
  ToTitle();
}

void Opening::LoadData() {
  SaveData* save = SaveData::instance;
  if (!save || save->dataLoaded) return;
  save->Load();
  save->dataLoaded = true;
}

const char* Opening::NextScene() {
  bool firstBoot = SaveData::instance && SaveData::instance->data.firstBoot;
  return firstBoot ? "Title" : "SelectLanguageFirst";
}

void Opening::ToTitle() {
  isActive = false;
  if (GameData::instance) GameData::instance->isFirstintro = false;
  auto& scenes = gameObject().runtime().scenes();
  // Screens that are not in this build yet leave the opening on screen.
  if (scenes.IsRegistered(NextScene())) scenes.LoadInBackground(NextScene());
}

void BuildOpeningScene(engine::Runtime& rt) { rt.CreateObject("Opening")->AddComponent<Opening>(); }

}  // namespace tumbleberry
