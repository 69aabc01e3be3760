#pragma once
// Music and effects of the whole game, kept across scenes: one music source
// (streamed, looping) and one effects source on which effects overlap.
// Clips are named by resource path; "" is no clip.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "audio/MusicDuck.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class AudioSource;
}

namespace tumbleberry {

class SoundManager : public engine::Component {
 public:
  static inline SoundManager* instance = nullptr;

  // On this object; made in Awake.
  engine::AudioSource* bgmSource = nullptr;
  engine::AudioSource* sfxSource = nullptr;

  float maxVolBgm = 1.f;
  float maxVolSfx = 1.f;
  // A match is running: music changes switch at once instead of cross-fading.
  bool isBattle = false;
  bool muteBgm = false;
  bool muteSfx = false;

  // Menu screens; character and stage select.
  std::string bgmMenu = "sounds/bgm/menu";
  std::string bgmCharSelect = "sounds/bgm/char select";
  std::string bgmStoryEpilogue = "sounds/bgm/story epilogue";
  // No screen plays it.
  std::string bgmStoryPrologue = "sounds/bgm/story prologue";
  // Announcer lines, by the index their callers use.
  std::vector<std::string> sfxVoice = {
      "sounds/voice/draw game",  "sounds/voice/choose your stage", "sounds/voice/choose your fighter",
      "sounds/voice/thanks for playing", "sounds/voice/continue", "sounds/voice/game over",
      "sounds/voice/bonus stage", "sounds/voice/next challenger",   "sounds/voice/arcade",
      "sounds/voice/versus",     "sounds/voice/gallery",           "sounds/voice/options",
      "sounds/voice/credits"};
  // Each fighter calls its name when chosen, by fighter id.
  std::vector<std::string> sfxChar = {
      "sounds/voice/select orlan", "sounds/voice/select pelka",   "sounds/voice/select vordak",
      "sounds/voice/select mipsy", "sounds/voice/select tavik",   "sounds/voice/select grumold",
      "sounds/voice/select senno", "sounds/voice/select lirra",   "sounds/voice/select brasko",
      "sounds/voice/select felise", "sounds/voice/select korvan"};
  std::string sfxReady = "sounds/sfx/menu ready";
  std::string sfxHover = "sounds/sfx/menu hover";
  std::string sfxConfirm = "sounds/sfx/menu confirm";
  std::string sfxBack = "sounds/sfx/menu back";
  std::string sfxVersus = "sounds/sfx/versus";
  std::string sfxUltraReady = "sounds/sfx/ultra ready";
  std::string nextOpponent = "sounds/sfx/next opponent";
  std::string sfxCoin = "sounds/sfx/coin";

  void Awake() override;
  void OnDestroy() override;
  // Mute keys: M (debug builds only) for the music, N for the effects; and
  // the music's dip under voice lines.
  void Update() override;

  // Volumes 0..1 of the two sources, scaled by their ceilings (0 while muted).
  void SetVolumeBgm(float vol);
  void SetVolumeSfx(float vol);
  float GetVolumeBGM() const;
  float sfxVolume() const;

  // Plays music by resource path. The same clip without `restart` keeps
  // playing; outside a match a playing clip cross-fades (1.05 s, real time).
  void PlayBgm(const std::string& clip, bool restart);
  // Music volume to 0 over `time` real seconds; the clip keeps playing silently.
  void FadeOutBgm(float time);
  // No clip on the music source; a pending cross-fade is dropped.
  void StopBgm();
  void PauseBgm();
  void ResumeBgm();
  // Plays an effect once, over any effect still sounding. A voice line
  // (under sounds/voice/) also dips the music while it sounds.
  void PlaySfx(const std::string& clip);
  // PlaySfx after `delay` seconds of game time.
  void PlayDelayedSfx(const std::string& clip, float delay);

  // The music volume the settings ask for now: volBgm of the save record
  // under its ceiling, 0 while muted. For music played outside the music
  // source (the opening fanfare).
  float BgmVolume() const;
  // The clip is an announcer or fighter voice line, which the music dips under.
  static bool IsVoiceLine(const std::string& clip);

  void ToggleMuteBgm();
  void ToggleMuteSfx();

  // The clip on the music source ("" when none) and whether it plays.
  const std::string& bgmClip() const { return bgmClip_; }
  bool bgmPlaying() const;
  // Times the music was started from its beginning (restarts count).
  int bgmStarts() const { return bgmStarts_; }
  static constexpr size_t kKeptSfx = 64;
  // The effects played so far (the newest last; only the latest kKeptSfx are kept).
  std::vector<std::string> playedSfx() const;

  // Every clip this object names, fields first, then the voice lines.
  std::vector<std::string> ClipPaths() const;

 private:
  void StartClip(const std::string& clip);
  void FadeBgm(float time, engine::Ease ease);

  std::string bgmClip_;
  int bgmStarts_ = 0;
  // The latest effects in a ring, so a play overwrites the oldest name in
  // place instead of shifting 63 strings down; the list in play order is
  // put together only when asked for.
  std::array<std::string, kKeptSfx> sfxRing_;
  size_t sfxNext_ = 0;
  size_t sfxCount_ = 0;
  engine::Tween fade_;
  MusicDuck duck_;
};

}  // namespace tumbleberry
