/*
 * Holds the player's record in memory and pushes its values out to the texts, the sound volumes
 * and the window. Loading and saving share one apply step, which skips a target whose instance is
 * absent. They differ on the display: loading takes the full-screen mode from it, while saving
 * imposes the record's mode on it.
 */
#include "persist/SaveData.h"

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/store/PreferenceStore.h"
#include "persist/GalleryData.h"
#include "persist/ResolutionManager.h"
#include "persist/TextData.h"

namespace tumbleberry {

void SaveData::Awake() { engine::KeepFirstInstance(instance, *this); }

void SaveData::OnDestroy() { engine::ReleaseInstance(instance, *this); }

int SaveData::CharWinCount() {
  // KORVAN, the last fighter, is never cleared on the ladder.
  if (!GameData::instance) return 0;
  // An empty character list gives -1, which InitData and ReadFromBuffer turn into an empty array.
  return static_cast<int>(GameData::instance->data.characters.size()) - 1;
}

int SaveData::GalleryCount() { return GameData::instance ? GameData::instance->data.totalGallery : 0; }

void SaveData::Load() {
  data = SaveObject();
  const engine::PreferenceStore* store =
      engine::PreferenceStore::HasCurrent() ? &engine::PreferenceStore::Current() : nullptr;
  data.ReadFromBuffer(store, CharWinCount(), GalleryCount());
  // Must follow the read, because LoadTextData takes its language from this record.
  Apply();
  if (ResolutionManager::instance) {
    // The read left the index at -1, so this looks up the window's present size.
    ResolutionManager::instance->SetupScreenResolution();
    ResolutionManager::instance->FollowDisplay();
  }
}

void SaveData::Save() {
  if (engine::PreferenceStore::HasCurrent()) data.WriteToBuffer(engine::PreferenceStore::Current());
  Apply();
  if (ResolutionManager::instance) {
    ResolutionManager::instance->SetupScreenResolution();
    ResolutionManager::instance->ApplyModifiedResolution();
  }
}

void SaveData::Apply() {
  if (TextData::instance) TextData::instance->LoadTextData();
  if (SoundManager::instance) {
    SoundManager::instance->SetVolumeBgm(data.volBgm);
    SoundManager::instance->SetVolumeSfx(data.volSfx);
  }
}

// These values differ from the defaults of ReadFromBuffer, where firstBoot is true, both volumes
// are 1 and rumble is off.
void SaveData::InitData() {
  data = SaveObject();
  data.firstBoot = false;
  data.charWin.assign(std::max(CharWinCount(), 0), false);
  data.volBgm = 0.5f;
  data.volSfx = 0.7f;
  data.rumbleOn = true;
  data.language = TextData::ENGLISH;
  data.analyticsOn = false;
  data.galleryStats.assign(std::max(GalleryCount(), 0), 0);
  data.currentResolutionIndex = -1;
  data.isFullScreen = true;
}

void SaveData::ResetData() {
  InitData();
  engine::LogDiagnostic("going to save...");
  for (int& g : data.galleryStats) g = 0;
  // InitData has just set full screen to true; without this step the Save below would switch a
  // windowed game to full screen.
  if (ResolutionManager::instance) ResolutionManager::instance->FollowDisplay();
  if (!Constant::EXPOMODE && GalleryData::instance) GalleryData::instance->loadGalleryData();
  Save();
  engine::LogDiagnostic("reset completed");
}

void SaveData::UnlockAll() {
  for (size_t i = 0; i < data.charWin.size(); ++i) data.charWin[i] = true;
  // Pictures already above 0, such as SEEN (2), keep their state.
  for (int& g : data.galleryStats)
    if (g <= 0) g = 1;
  Save();
}

}  // namespace tumbleberry
