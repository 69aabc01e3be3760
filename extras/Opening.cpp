#include "extras/Opening.h"

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Image.h"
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

void BuildOpeningScene(engine::Runtime& rt) {
  engine::GameObject* cam = rt.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>().backgroundColor = {0.09f, 0.04f, 0.14f, 1};

  // The name of the game on the cover while the next screen loads.
  engine::GameObject* canvas = rt.CreateObject("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* logo = rt.CreateObject("Logo", canvas);
  logo->AddComponent<engine::RectTransform>().sizeDelta = {1300, 420};
  logo->AddComponent<engine::Image>().sprite = "title_logo";

  rt.CreateObject("Opening")->AddComponent<Opening>();
}

}  // namespace tumbleberry
