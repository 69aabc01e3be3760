#pragma once
// A look-ahead peak limiter for the final stereo mix: it sees each peak a
// couple of milliseconds before it plays and lowers the gain smoothly over
// that time, so no sample leaves above the ceiling and nothing clicks; the
// gain then recovers slowly, so short peaks do not make the mix pump.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Limiter {
 public:
  // `ceiling` is the highest output magnitude (1 = full scale); `lookahead`
  // is in seconds at `rate` frames per second, `release` the seconds the
  // gain takes to come back up by 6 dB.
  Limiter(float rate, float ceiling, float lookahead, float release);

  // Processes `frames` interleaved stereo frames in place. The output is the
  // input delayed by the look-ahead, times a gain of at most 1.
  void Process(float* samples, int frames);

  float ceiling() const { return ceiling_; }
  // Frames of delay between a frame coming in and going out.
  int lookahead() const { return static_cast<int>(delay_.size() / 2); }
  // The gain the last processed frame left with (1: not limiting).
  float gain() const { return gain_; }

 private:
  float Required(float l, float r) const;
  // The least gain the last lookahead + 1 frames need, `need` being the newest's.
  float LeastNeed(float need);

  // A frame whose need no later frame's undercuts.
  struct Need {
    std::uint64_t frame;
    float gain;
  };

  float ceiling_;
  float releaseStep_;
  std::vector<float> delay_;    // the last lookahead frames, interleaved
  // The frames of the window that may still be its least need, oldest first
  // and so with rising needs: the least is the first, found without looking
  // through the window for every sample. A ring of the window's size.
  std::vector<Need> needs_;
  std::size_t needsFirst_ = 0, needsCount_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<float> minima_;   // the running minimum of the needs, over the same window
  double minimaSum_;
  int at_ = 0;
  float gain_ = 1;
};

}  // namespace engine
