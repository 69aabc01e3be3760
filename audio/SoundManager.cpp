#include "audio/SoundManager.h"

#include "data/Constant.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "persist/SaveData.h"

namespace tumbleberry {
namespace {

constexpr float kCrossFadeOut = 0.9f;
// A little after the fade ends, so the old track is silent when it is cut.
constexpr float kCrossFadeSwitch = 1.05f;

float SavedBgmVolume() { return SaveData::instance ? SaveData::instance->data.volBgm : 1.f; }
float SavedSfxVolume() { return SaveData::instance ? SaveData::instance->data.volSfx : 1.f; }

engine::AudioClip Clip(const std::string& path) { return path.empty() ? engine::AudioClip() : engine::AudioClip::Load(path); }

}  // namespace

void SoundManager::Awake() {
  bgmSource = &gameObject().AddComponent<engine::AudioSource>();
  bgmSource->streamed = true;
  bgmSource->loop = true;
  sfxSource = &gameObject().AddComponent<engine::AudioSource>();
  engine::KeepFirstInstance(instance, *this);
}

void SoundManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void SoundManager::Update() {
  bgmSource->SetGain(duck_.Gain(gameObject().runtime().time().unscaledTime));
  if (!engine::Input::HasCurrent()) return;
  const engine::Input& input = engine::Input::Current();
  if (Constant::DEBUGMODE && input.GetKeyDown(engine::Key::M)) ToggleMuteBgm();
  if (input.GetKeyDown(engine::Key::N)) ToggleMuteSfx();
}

// The mute switches win over every volume change, so that saving the
// settings while muted keeps the game quiet.
void SoundManager::SetVolumeBgm(float vol) { bgmSource->SetVolume(muteBgm ? 0.f : maxVolBgm * vol); }

float SoundManager::BgmVolume() const { return muteBgm ? 0.f : maxVolBgm * SavedBgmVolume(); }

bool SoundManager::IsVoiceLine(const std::string& clip) { return clip.rfind("sounds/voice/", 0) == 0; }

void SoundManager::SetVolumeSfx(float vol) { sfxSource->SetVolume(muteSfx ? 0.f : maxVolSfx * vol); }

float SoundManager::GetVolumeBGM() const { return bgmSource->volume(); }

float SoundManager::sfxVolume() const { return sfxSource->volume(); }

bool SoundManager::bgmPlaying() const { return bgmSource->isPlaying(); }

void SoundManager::ToggleMuteBgm() {
  muteBgm = !muteBgm;
  SetVolumeBgm(SavedBgmVolume());
}

void SoundManager::ToggleMuteSfx() {
  muteSfx = !muteSfx;
  SetVolumeSfx(SavedSfxVolume());
}

void SoundManager::FadeBgm(float time, engine::Ease ease) {
  fade_.Kill();
  engine::AudioSource* source = bgmSource;
  fade_ = gameObject()
              .runtime()
              .tweens()
              .Float(source->volume(), 0.f, time, [source](float v) { source->SetVolume(v); }, &gameObject())
              .SetEase(ease)
              .SetClock(engine::Clock::Real);
}

void SoundManager::StartClip(const std::string& clip) {
  // A fade still running would pull the new track down with it.
  fade_.Kill();
  bgmClip_ = clip;
  ++bgmStarts_;
  bgmSource->Play(Clip(clip), true);
  SetVolumeBgm(SavedBgmVolume());
}

void SoundManager::PlayBgm(const std::string& clip, bool restart) {
  if (!restart && clip == bgmClip_) return;
  if (!bgmClip_.empty() && !isBattle) {
    FadeBgm(kCrossFadeOut, engine::Ease::OutQuad);
    // Each cross-fade switches on its own; the later call sets the final clip.
    Invoke("CrossFade", kCrossFadeSwitch, [this, clip] { StartClip(clip); }, engine::Clock::Real);
    return;
  }
  StartClip(clip);
}

void SoundManager::FadeOutBgm(float time) { FadeBgm(time, engine::Ease::OutExpo); }

void SoundManager::StopBgm() {
  // A switch still due would start music in the scene that stopped it.
  CancelInvoke("CrossFade");
  fade_.Kill();
  bgmClip_.clear();
  bgmSource->SetClip(engine::AudioClip());
}

void SoundManager::PauseBgm() { bgmSource->Pause(); }

void SoundManager::ResumeBgm() { bgmSource->Resume(); }

void SoundManager::PlaySfx(const std::string& clip) {
  engine::AudioClip c = Clip(clip);
  sfxSource->PlayOneShot(c);
  // A line nobody hears (effects muted or at 0) leaves the music alone.
  if (c && IsVoiceLine(clip) && !muteSfx && SavedSfxVolume() > 0)
    duck_.Voice(gameObject().runtime().time().unscaledTime, c.length());
  sfxRing_[sfxNext_] = clip;
  sfxNext_ = (sfxNext_ + 1) % kKeptSfx;
  if (sfxCount_ < kKeptSfx) ++sfxCount_;
  SetVolumeSfx(SavedSfxVolume());
}

std::vector<std::string> SoundManager::playedSfx() const {
  std::vector<std::string> out;
  out.reserve(sfxCount_);
  // Once the ring is full, the oldest kept name sits where the next play will write.
  size_t first = sfxCount_ < kKeptSfx ? 0 : sfxNext_;
  for (size_t i = 0; i < sfxCount_; ++i) out.push_back(sfxRing_[(first + i) % kKeptSfx]);
  return out;
}

void SoundManager::PlayDelayedSfx(const std::string& clip, float delay) {
  Invoke("PlaySfx", delay, [this, clip] { PlaySfx(clip); }, engine::Clock::Game);
}

std::vector<std::string> SoundManager::ClipPaths() const {
  std::vector<std::string> out = {bgmMenu, bgmCharSelect, bgmStoryEpilogue, bgmStoryPrologue,
                                  sfxReady, sfxHover,     sfxConfirm,       sfxBack,
                                  sfxVersus, sfxUltraReady, nextOpponent,   sfxCoin};
  out.insert(out.end(), sfxVoice.begin(), sfxVoice.end());
  out.insert(out.end(), sfxChar.begin(), sfxChar.end());
  return out;
}

}  // namespace tumbleberry
