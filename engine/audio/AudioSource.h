#pragma once
// A component that plays clips: one clip at a time with Play (the source's
// own clip), any number of overlapping ones with PlayOneShot. Its volume
// scales everything it plays, including what is already sounding.
//
// A streamed source plays its clip through the one music stream: long tracks
// are read as they play instead of being decoded whole, and a streamed clip
// started by any source stops the one another source had on the stream.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayTimer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Set before the first Play; one-shots are never streamed.
  bool streamed = false;
  // Whether Play() repeats the clip.
  bool loop = false;

  // Puts `clip` on the source and plays it from the start (a null clip just
  // stops the source). Main thread, while the object lives.
  void Play(const AudioClip& clip, bool loop);
  // Plays the source's clip from the start.
  void Play();
  // Plays `clip` once over whatever the source is playing; the source's clip
  // is untouched. Refused quietly when every channel is busy.
  void PlayOneShot(const AudioClip& clip);
  // Stops the clip and every one-shot; the clip stays on the source.
  void Stop();
  // Pauses and resumes the clip and the one-shots.
  void Pause();
  void Resume();

  // Replaces the source's clip; what was playing stops.
  void SetClip(const AudioClip& clip);
  const AudioClip& clip() const { return clip_; }

  // 0..1 (clamped), applied at once to everything the source plays. Safe
  // to drive from a tween's setter.
  void SetVolume(float volume);
  float volume() const { return volume_; }
  // 0..1 (clamped): a second factor on what the source plays, kept apart
  // from its volume, for the mix's own moves (music dipping under a voice)
  // that volume settings and fades never see. 1 by default.
  void SetGain(float gain);
  float gain() const { return gain_; }

  // The source's clip is sounding: played, not paused, not stopped and, when
  // it does not loop, not yet at its end.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // One-shots of this source still sounding (paused ones count).
  int oneShotCount() const;

  void OnDestroy() override;

 private:
  struct Voice {
    uint64_t id = 0;  // 0: nothing
    bool stream = false;
    PlayTimer timer;
  };
  float Now() const;
  bool Alive(const Voice& v) const;
  bool StartVoice(Voice& v, const AudioClip& clip, bool stream, bool loops);
  void StopVoice(Voice& v);
  void PruneShots();
  void ApplyVolume();

  AudioClip clip_;
  float volume_ = 1;
  float gain_ = 1;
  bool paused_ = false;
  Voice main_;
  std::vector<Voice> shots_;
};

}  // namespace engine
