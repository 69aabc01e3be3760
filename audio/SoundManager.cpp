#include "audio/SoundManager.h"

#include "engine/core/Singleton.h"

namespace tumbleberry {

void SoundManager::Awake() { engine::KeepFirstInstance(instance, *this); }

void SoundManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void SoundManager::SetVolumeBgm(float vol) { bgmVolume_ = maxVolBgm * vol; }

void SoundManager::SetVolumeSfx(float vol) { sfxVolume_ = maxVolSfx * vol; }

}  // namespace tumbleberry
