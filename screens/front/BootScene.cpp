/*
 * Creates the long-lived managers in a fixed order, then adds the splash object for the boot
 * scene. A manager whose type already has an instance is skipped, so a scene started later can
 * call CreatePersistentManagers again and gets just what is absent.
 */
#include "screens/front/BootScene.h"

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "persist/GalleryData.h"
#include "persist/AchievementManager.h"
#include "persist/ResolutionManager.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "presentation/background/BackgroundBuilder.h"
#include "screens/front/TransitionCover.h"
#include "services/AdManager.h"
#include "services/NotificationControl.h"
#include "services/RemoteConfigControl.h"
#include "ui/FPSTarget.h"
#include "ui/ScreenTransititon.h"
#include "persist/Splash.h"

namespace tumbleberry {
namespace {

// T::instance is only read here; T itself has to set it, or a second call would create a second
// object.
template <class T>
void Create(engine::Runtime& rt, const char* name) {
  if (T::instance) return;
  rt.CreateObject(name)->AddComponent<T>();
}

}  // namespace

void CreatePersistentManagers(engine::Runtime& rt) {
  // Game data first: the others read its tables and sizes.
  Create<GameData>(rt, "GameData");
  Create<SaveData>(rt, "SaveData");
  Create<TextData>(rt, "TextData");
  Create<SoundManager>(rt, "SoundManager");
  Create<AchievementManager>(rt, "AchievementManager");
  Create<ResolutionManager>(rt, "ResolutionManager");
  Create<GalleryData>(rt, "GalleryData");
  // The remote values first: the ad hooks read them.
  Create<RemoteConfigControl>(rt, "RemoteConfigControl");
  Create<AdManager>(rt, "AdManager");
  NotificationControl::GetInstance(rt);
  // This check guards FPSTarget as well: the two are made together, so a repeated call adds
  // neither.
  if (!ScreenTransititon::instance) {
    DressTransition(rt.CreateObject("ScreenTransititon")->AddComponent<ScreenTransititon>());
    engine::GameObject* fps = rt.CreateObject("FPSTarget");
    fps->AddComponent<FPSTarget>();
    rt.DontDestroyOnLoad(fps);
  }
  EnsureBackground(rt);
}

void BuildBootScene(engine::Runtime& rt) {
  CreatePersistentManagers(rt);
  // Added after the managers, so they are already created when the Splash component comes to life.
  rt.CreateObject("Splash")->AddComponent<Splash>();
}

}  // namespace tumbleberry
