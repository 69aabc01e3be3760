#pragma once
// The sound device over SDL2_mixer: the music stream plays Mix_Music tracks,
// effects are decoded chunks on the mixer's channels, and the mix itself is
// done by a MixBus (float, with headroom and a limiter).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixBus.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlAudio : public AudioBackend {
 public:
  // Opens the default device at 44.1 kHz stereo with kAudioChannels effect
  // channels. Null, with `error` set, when there is no usable device.
  // SDL_AUDIODRIVER=dummy gives a silent device that works.
  static std::shared_ptr<SdlAudio> Open(std::string& error);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Start(const VoiceStart& voice) override;
  void Stop(uint64_t id) override;
  void Pause(uint64_t id) override;
  void Resume(uint64_t id) override;
  void SetVolume(uint64_t id, float volume) override;

  // Halts everything, frees the decoded clips and closes the device; later
  // calls do nothing. The destructor does it too.
  void Shutdown();
  // The mixer still plays this voice (paused voices count).
  bool IsSounding(uint64_t id) const;
  // What the final mix has done since the device opened.
  MixStats mixStats() const;
  // Bytes of decoded effects held.
  size_t chunkBytes() const;

 private:
  SdlAudio() = default;
  // The channel of an effect voice still on it, or -1.
  int ChannelOf(uint64_t id) const;
  bool IsStream(uint64_t id) const;
  // Runs `onStream` when the voice has the stream, or `onChannel(channel)`.
  template <class OnStream, class OnChannel>
  void Control(uint64_t id, OnStream onStream, OnChannel onChannel);
  bool StartStream(const VoiceStart& voice);
  bool StartChunk(const VoiceStart& voice);

  bool open_ = false;
  std::unique_ptr<MixBus> bus_;  // read by the device's thread until shutdown
  std::map<std::string, Mix_Chunk*> chunks_;  // by file, kept until shutdown
  _Mix_Music* music_ = nullptr;               // the track on the stream
  std::string musicFile_;
  uint64_t streamVoice_ = 0;
  std::array<uint64_t, kAudioChannels> channelVoice_{};
};

}  // namespace engine
