#pragma once
// The final mix of the sound device, in floating point: the music stream and
// every effect channel are summed here with their own gains instead of in
// 16-bit integers (where a loud moment saturates), then lowered by a fixed
// headroom and passed through a limiter, so the mix never reaches full scale.
//
// The device's thread calls AddChannel and Finish; the main thread sets
// gains at any time. Gains glide over a few milliseconds, so a volume
// change or a fade never steps audibly.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Limiter.h"

namespace engine {

// What the mix has done so far, for tests and tools.
struct MixStats {
  uint64_t frames = 0;        // frames written to the device
  float peakIn = 0;           // highest magnitude before the limiter (1 = full scale)
  float peakOut = 0;          // highest magnitude sent to the device
  uint64_t fullScale = 0;     // samples sent at full scale (never, while the limiter works)
  uint64_t limitedFrames = 0; // frames the limiter lowered by more than 1 dB
  float deepestDb = 0;        // the most it lowered any frame, in dB (0 or less)
};

class MixBus {
 public:
  // Every sound at volume 1 plays this much below full scale before the
  // limiter: room for the music and a crowd of hits at once, so that the
  // limiter only meets the odd peak (at -6 dB a busy match kept it working
  // on 1-4 % of frames, which pumps).
  static constexpr float kHeadroom = 0.355f;  // -9 dB
  // The limiter's ceiling: -1 dB, below full scale even after the small
  // overshoot a device's own resampling can add.
  static constexpr float kCeiling = 0.891f;

  explicit MixBus(int rate);

  // Main thread. `snap`: take the gain at once (a voice starting), instead
  // of gliding to it.
  void SetChannelGain(int channel, float gain, bool snap);
  void SetMusicGain(float gain, bool snap);

  // Device thread, once per block, for each piece of a channel: 16-bit
  // stereo frames of that channel, in order within the block (a looping
  // clip comes in several pieces).
  void AddChannel(int channel, const int16_t* samples, int frames);
  // Device thread, last in each block: `stream` holds the music alone on
  // entry and the finished mix on return.
  void Finish(int16_t* stream, int frames);

  MixStats stats() const;

 private:
  struct Gain {
    std::atomic<float> target{1};
    std::atomic<bool> snap{false};
    float now = 1;
    float Next(float glide);
  };
  void Grow(int frames);

  float glide_;
  Limiter limiter_;
  std::vector<float> sum_;  // the block being mixed, interleaved stereo
  std::array<Gain, kAudioChannels> channels_;
  std::array<uint64_t, kAudioChannels> channelBlock_{};
  std::array<int, kAudioChannels> channelAt_{};
  Gain music_;
  uint64_t block_ = 1;

  std::atomic<uint64_t> frames_{0};
  std::atomic<float> peakIn_{0}, peakOut_{0}, deepestDb_{0};
  std::atomic<uint64_t> fullScale_{0}, limitedFrames_{0};
};

}  // namespace engine
