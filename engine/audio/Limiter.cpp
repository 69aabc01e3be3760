#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(float rate, float ceiling, float lookahead, float release)
    : ceiling_(ceiling),
      // Recovers 6 dB every `release` seconds, at an even pace in dB (a ramp
      // in linear gain would sound uneven).
      releaseStep_(std::pow(10.f, 6.f / 20.f / std::max(release * rate, 1.f))) {
  int n = std::max(1, static_cast<int>(std::lround(lookahead * rate)));
  delay_.assign(static_cast<size_t>(n) * 2, 0.f);
  needs_.resize(static_cast<size_t>(n) + 1);
  minima_.assign(static_cast<size_t>(n) + 1, 1.f);
  minimaSum_ = static_cast<double>(n) + 1;
}

float Limiter::Required(float l, float r) const {
  float peak = std::max(std::fabs(l), std::fabs(r));
  return peak > ceiling_ ? ceiling_ / peak : 1.f;
}

float Limiter::LeastNeed(float need) {
  const size_t window = needs_.size();
  while (needsCount_ > 0 && needs_[needsFirst_].frame + window <= frame_) {  // left the window
    needsFirst_ = (needsFirst_ + 1) % window;
    --needsCount_;
  }
  // A frame needing at least as much gain as the newest can never be the least again.
  while (needsCount_ > 0 && needs_[(needsFirst_ + needsCount_ - 1) % window].gain >= need) --needsCount_;
  needs_[(needsFirst_ + needsCount_) % window] = {frame_++, need};
  ++needsCount_;
  return needs_[needsFirst_].gain;
}

void Limiter::Process(float* samples, int frames) {
  const int n = lookahead();
  const int window = n + 1;
  for (int f = 0; f < frames; ++f) {
    float* s = samples + 2 * f;
    // The gain the newest frame needs, and the least gain over the window
    // that ends with it: every frame still in the delay line must get at most
    // the gain of any peak behind it.
    float least = LeastNeed(Required(s[0], s[1]));
    // Averaging those minima over the window ramps the gain down across the
    // look-ahead; each average only holds minima that already include the
    // frame leaving now, so it never exceeds that frame's own need.
    size_t slot = static_cast<size_t>(at_ % window);
    minimaSum_ += least - minima_[slot];
    minima_[slot] = least;
    float target = static_cast<float>(minimaSum_ / window);
    gain_ = std::min(target, gain_ * releaseStep_);
    gain_ = std::min(gain_, 1.f);
    // Out goes the frame that came in n frames ago.
    size_t d = static_cast<size_t>(at_ % n) * 2;
    float outL = delay_[d] * gain_, outR = delay_[d + 1] * gain_;
    delay_[d] = s[0];
    delay_[d + 1] = s[1];
    s[0] = std::clamp(outL, -ceiling_, ceiling_);
    s[1] = std::clamp(outR, -ceiling_, ceiling_);
    at_ = (at_ + 1) % (n * window);
  }
}

}  // namespace engine
