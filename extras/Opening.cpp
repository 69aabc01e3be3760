/*
 * Runs the opening scene without waiting for input: Start loads the record, starts the fanfare and
 * at once calls ToTitle, which fades the music and begins the scene change. Loading has to come
 * first, because both the volume and the next scene depend on the record.
 */
#include "extras/Opening.h"

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "persist/SaveData.h"
#include "ui/ScreenTransititon.h"
#include "screens/front/StandInTitle.h"

namespace tumbleberry {

void Opening::Awake() {
  if (GameData::instance) GameData::instance->isAttractMode = false;
}

void Opening::Start() {
  LoadData();
  auto& source = gameObject().AddComponent<engine::AudioSource>();
  // The fanfare is music: it plays at the music volume of the record just loaded.
  if (SoundManager::instance) source.SetVolume(SoundManager::instance->BgmVolume());
  source.Play(engine::AudioClip::Load(opSoundClip), false);
  opSound_ = &source;
  ToTitle();
}

void Opening::StopMusic() {
  if (opSound_) opSound_->Stop();
}

void Opening::LoadData() {
  SaveData* save = SaveData::instance;
  // The flag lives on the shared SaveData, so a later visit to this scene keeps the record in
  // memory instead of reading it again.
  if (!save || save->dataLoaded) return;
  save->Load();
  save->dataLoaded = true;
}

const char* Opening::NextScene() {
  // A set flag leads to the title; an unset one, or no SaveData at all, leads to the language
  // screen.
  bool firstBoot = SaveData::instance && SaveData::instance->data.firstBoot;
  return firstBoot ? "Title" : "SelectLanguageFirst";
}

void Opening::ToTitle() {
  // The fanfare fades out under the cover; it runs on real time like the cover.
  if (opSound_) {
    engine::AudioSource* source = opSound_.get();
    gameObject().runtime().tweens().Float(source->volume(), 0.f, 1.f, [source](float v) { source->SetVolume(v); },
                                          &gameObject()).SetClock(engine::Clock::Real);
    // The stop waits for the fade's full second on the same clock, so the sound is not cut early.
    Invoke("StopMusic", 1.f, [this] { StopMusic(); }, engine::Clock::Real);
  }
  isActive = false;
  if (GameData::instance) GameData::instance->isFirstintro = false;
  if (ScreenTransititon::instance)
    ScreenTransititon::instance->Close(NextScene(), 0, ScreenTransititon::NORMAL);
  else
    gameObject().runtime().scenes().LoadInBackground(NextScene());
}

void BuildOpeningScene(engine::Runtime& rt) {
  BuildLogoCanvas(rt);
  rt.CreateObject("Opening")->AddComponent<Opening>();
}

}  // namespace tumbleberry
