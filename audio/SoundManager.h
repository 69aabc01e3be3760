#pragma once
// Music and effects of the whole game, kept across scenes. It keeps the state
// of the music source and the effects it was asked to play; the platform's
// audio follows that state.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tumbleberry {

class SoundManager : public engine::Component {
 public:
  static inline SoundManager* instance = nullptr;

  float maxVolBgm = 1.f;
  float maxVolSfx = 1.f;
  // A match is running: music changes switch at once instead of cross-fading.
  bool isBattle = false;
  bool muteBgm = false;
  bool muteSfx = false;

  // Clips by resource path.
  std::string bgmMenu = "sounds/bgm/menu";
  std::string bgmCharSelect = "sounds/bgm/char select";
  std::string bgmStoryEpilogue = "sounds/bgm/story epilogue";
  std::string bgmStoryPrologue = "sounds/bgm/story prologue";
  std::vector<std::string> sfxVoice = {
      "sounds/voice/draw game",  "sounds/voice/choose your stage", "sounds/voice/choose your fighter",
      "sounds/voice/thanks for playing", "sounds/voice/continue", "sounds/voice/game over",
      "sounds/voice/bonus stage", "sounds/voice/next challenger",   "sounds/voice/arcade",
      "sounds/voice/versus",     "sounds/voice/gallery",           "sounds/voice/options",
      "sounds/voice/credits"};
  std::string sfxReady = "sounds/sfx/menu ready";
  std::string sfxHover = "sounds/sfx/menu hover";
  std::string sfxConfirm = "sounds/sfx/menu confirm";
  std::string sfxBack = "sounds/sfx/menu back";
  std::string sfxVersus = "sounds/sfx/versus";
  std::string sfxUltraReady = "sounds/sfx/ultra ready";
  std::string nextOpponent = "sounds/sfx/next opponent";

  void Awake() override;
  void OnDestroy() override;

  // Volumes 0..1 of the two sources, scaled by their ceilings.
  void SetVolumeBgm(float vol);
  void SetVolumeSfx(float vol);
  float GetVolumeBGM() const { return bgmVolume_; }
  float sfxVolume() const { return sfxVolume_; }

  // Plays music by resource path. The same clip without `restart` keeps
  // playing; outside a match a playing clip cross-fades (1.05 s, real time).
  void PlayBgm(const std::string& clip, bool restart);
  // Music volume to 0 over `time` seconds; the clip keeps playing silently.
  void FadeOutBgm(float time);
  // No clip on the music source.
  void StopBgm();
  // Plays an effect once, over any effect still sounding.
  void PlaySfx(const std::string& clip);
  // PlaySfx after `delay` seconds of game time.
  void PlayDelayedSfx(const std::string& clip, float delay);

  // The clip on the music source ("" when none) and whether it plays.
  const std::string& bgmClip() const { return bgmClip_; }
  bool bgmPlaying() const { return bgmPlaying_; }
  // Times the music was started from its beginning (restarts count).
  int bgmStarts() const { return bgmStarts_; }
  // The effects played so far (the newest last; only the latest 64 are kept).
  const std::vector<std::string>& playedSfx() const { return playedSfx_; }

 private:
  void StartClip(const std::string& clip);
  std::string bgmClip_;
  bool bgmPlaying_ = false;
  int bgmStarts_ = 0;
  std::vector<std::string> playedSfx_;
  float bgmVolume_ = 1.f;
  float sfxVolume_ = 1.f;
};

}  // namespace tumbleberry
