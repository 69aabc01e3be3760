#pragma once
// What the Audio system asks of a sound device: voices, each one clip
// playing, started and controlled by an id the caller chooses. Implemented
// over SDL2_mixer and, silently, for headless runs.
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Most effect voices that sound at once; one more is refused until one ends.
inline constexpr int kAudioChannels = 32;

struct VoiceStart {
  uint64_t id = 0;          // unique for the run, never 0
  AudioClip clip;           // never null
  bool streamed = false;    // through the one music stream, which it takes over
  bool loop = false;
  float volume = 1;         // 0..1
  std::string_view source;  // name of the source's object, for records
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a voice at once. False when it cannot sound (an unreadable file,
  // every channel busy); the voice then does not exist.
  virtual bool Start(const VoiceStart& voice) = 0;
  // Controls of a started voice; an id that has ended, or was replaced on
  // the music stream, is ignored.
  virtual void Stop(uint64_t id) = 0;
  virtual void Pause(uint64_t id) = 0;
  virtual void Resume(uint64_t id) = 0;
  // Volume 0..1.
  virtual void SetVolume(uint64_t id, float volume) = 0;
  // Once per frame, after everything else.
  virtual void Update() {}
};

}  // namespace engine
