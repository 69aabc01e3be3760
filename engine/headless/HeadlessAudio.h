#pragma once
// The sound backend of headless runs: plays nothing, but keeps what a device
// would be playing (the same channel limit, clips ending after their length
// in real time) and a record of every request, for tests and tools.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PlayTimer.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, Stop, Pause, Resume, Volume };
  Kind kind = Kind::Play;
  float time = 0;      // real seconds of the runtime
  uint64_t voice = 0;
  std::string source;  // the source's object name
  std::string clip;    // resource path
  bool streamed = false;
  bool loop = false;
  float volume = 0;    // the voice's volume after the event
};

// One voice the device would be sounding (or holding paused) now.
struct HeadlessVoice {
  uint64_t id = 0;
  std::string source;
  std::string clip;
  bool streamed = false;
  bool loop = false;
  float volume = 0;
  bool paused = false;
};

class HeadlessAudio : public AudioBackend {
 public:
  // Events kept; older ones are dropped so that long runs stay small.
  static constexpr size_t kMaxEvents = 4096;

  bool Start(const VoiceStart& voice) override;
  void Stop(uint64_t id) override;
  void Pause(uint64_t id) override;
  void Resume(uint64_t id) override;
  void SetVolume(uint64_t id, float volume) override;
  void Update() override;

  // Requests in the order they came, the oldest first.
  const std::deque<AudioEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Voices still sounding or paused (the music stream's first when it has one).
  std::vector<HeadlessVoice> Voices() const;
  // The voice on the music stream, nullptr when it is silent.
  const HeadlessVoice* music() const;

 private:
  struct Live {
    HeadlessVoice voice;
    PlayTimer timer;
  };
  void Prune();
  Live* Find(uint64_t id);
  void Record(AudioEvent::Kind kind, const HeadlessVoice& v);

  std::vector<Live> live_;  // the stream's voice, when any, is first
  std::deque<AudioEvent> events_;
};

}  // namespace engine
