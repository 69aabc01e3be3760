#include "audio/SoundManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "persist/SaveData.h"

namespace tumbleberry {
namespace {

constexpr size_t kKeptSfx = 64;
constexpr float kCrossFadeOut = 0.9f;
constexpr float kCrossFadeSwitch = 1.05f;

float SavedBgmVolume() { return SaveData::instance ? SaveData::instance->data.volBgm : 1.f; }
float SavedSfxVolume() { return SaveData::instance ? SaveData::instance->data.volSfx : 1.f; }

}  // namespace

void SoundManager::Awake() { engine::KeepFirstInstance(instance, *this); }

void SoundManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void SoundManager::SetVolumeBgm(float vol) { bgmVolume_ = maxVolBgm * vol; }

void SoundManager::SetVolumeSfx(float vol) { sfxVolume_ = maxVolSfx * vol; }

void SoundManager::StartClip(const std::string& clip) {
  bgmClip_ = clip;
  bgmPlaying_ = !clip.empty();
  ++bgmStarts_;
  SetVolumeBgm(muteBgm ? 0.f : SavedBgmVolume());
}

void SoundManager::PlayBgm(const std::string& clip, bool restart) {
  if (!restart && clip == bgmClip_) return;
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  if (!bgmClip_.empty() && !isBattle) {
    tweens.Float(bgmVolume_, 0.f, kCrossFadeOut, [this](float v) { bgmVolume_ = v; }, &gameObject())
        .SetEase(engine::Ease::OutQuad)
        .SetClock(engine::Clock::Real);
    // Each cross-fade switches on its own; the later call sets the final clip.
    Invoke("CrossFade", kCrossFadeSwitch, [this, clip] { StartClip(clip); }, engine::Clock::Real);
    return;
  }
  StartClip(clip);
}

void SoundManager::FadeOutBgm(float time) {
  auto& tweens = gameObject().runtime().tweens();
  tweens.Kill(&gameObject());
  tweens.Float(bgmVolume_, 0.f, time, [this](float v) { bgmVolume_ = v; }, &gameObject())
      .SetEase(engine::Ease::OutExpo)
      .SetClock(engine::Clock::Real);
}

void SoundManager::StopBgm() {
  CancelInvoke("CrossFade");
  bgmClip_.clear();
  bgmPlaying_ = false;
}

void SoundManager::PlaySfx(const std::string& clip) {
  if (playedSfx_.size() >= kKeptSfx) playedSfx_.erase(playedSfx_.begin());
  playedSfx_.push_back(clip);
  SetVolumeSfx(muteSfx ? 0.f : SavedSfxVolume());
}

void SoundManager::PlayDelayedSfx(const std::string& clip, float delay) {
  Invoke("PlaySfx", delay, [this, clip] { PlaySfx(clip); }, engine::Clock::Game);
}

}  // namespace tumbleberry
