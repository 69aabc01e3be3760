#include "engine/audio/MixBus.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFromInt = 1.f / 32768.f;
// Gains glide with a time constant of about 5 ms.
constexpr float kGlideSeconds = 0.005f;
constexpr float kLookahead = 0.002f;
constexpr float kRelease = 0.08f;
// Gain below which a frame counts as limited: 1 dB.
constexpr float kLimitedGain = 0.891f;

void Raise(std::atomic<float>& value, float v) {
  float old = value.load(std::memory_order_relaxed);
  while (v > old && !value.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
  }
}

}  // namespace

MixBus::MixBus(int rate)
    : glide_(1.f - std::exp(-1.f / (kGlideSeconds * static_cast<float>(rate)))),
      limiter_(static_cast<float>(rate), kCeiling, kLookahead, kRelease) {}

float MixBus::Gain::Next(float glide) {
  float t = target.load(std::memory_order_relaxed);
  if (snap.exchange(false, std::memory_order_relaxed)) now = t;
  now += (t - now) * glide;
  return now;
}

void MixBus::SetChannelGain(int channel, float gain, bool snap) {
  if (channel < 0 || channel >= kAudioChannels) return;
  channels_[static_cast<size_t>(channel)].target.store(gain, std::memory_order_relaxed);
  if (snap) channels_[static_cast<size_t>(channel)].snap.store(true, std::memory_order_relaxed);
}

void MixBus::SetMusicGain(float gain, bool snap) {
  music_.target.store(gain, std::memory_order_relaxed);
  if (snap) music_.snap.store(true, std::memory_order_relaxed);
}

void MixBus::Grow(int frames) {
  size_t need = static_cast<size_t>(frames) * 2;
  // Only when the device hands a larger block than ever before.
  if (sum_.size() < need) sum_.resize(need, 0.f);
}

void MixBus::AddChannel(int channel, const int16_t* samples, int frames) {
  if (channel < 0 || channel >= kAudioChannels || frames <= 0) return;
  size_t c = static_cast<size_t>(channel);
  // The first piece of this channel in this block starts at the block's
  // start; later pieces (a loop wrapping) follow on.
  if (channelBlock_[c] != block_) {
    channelBlock_[c] = block_;
    channelAt_[c] = 0;
  }
  int at = channelAt_[c];
  Grow(at + frames);
  Gain& g = channels_[c];
  float* out = sum_.data() + static_cast<size_t>(at) * 2;
  for (int f = 0; f < frames; ++f) {
    float k = g.Next(glide_) * kFromInt;
    out[2 * f] += samples[2 * f] * k;
    out[2 * f + 1] += samples[2 * f + 1] * k;
  }
  channelAt_[c] = at + frames;
}

void MixBus::Finish(int16_t* stream, int frames) {
  Grow(frames);
  float peakIn = 0;
  for (int f = 0; f < frames; ++f) {
    float k = music_.Next(glide_) * kFromInt;
    for (int c = 0; c < 2; ++c) {
      float& s = sum_[static_cast<size_t>(2 * f + c)];
      s = (s + stream[2 * f + c] * k) * kHeadroom;
      peakIn = std::max(peakIn, std::fabs(s));
    }
  }
  uint64_t limited = 0;
  float deepest = 1;
  // Frame by frame, to read the limiter's gain as it goes.
  for (int f = 0; f < frames; ++f) {
    limiter_.Process(sum_.data() + 2 * f, 1);
    deepest = std::min(deepest, limiter_.gain());
    if (limiter_.gain() < kLimitedGain) ++limited;
  }
  float peakOut = 0;
  uint64_t full = 0;
  for (int i = 0; i < frames * 2; ++i) {
    float v = std::lround(sum_[static_cast<size_t>(i)] * 32767.f);
    v = std::clamp(v, -32768.f, 32767.f);
    if (v >= 32767.f || v <= -32768.f) ++full;
    peakOut = std::max(peakOut, std::fabs(v) / 32768.f);
    stream[i] = static_cast<int16_t>(v);
    sum_[static_cast<size_t>(i)] = 0;
  }
  ++block_;
  frames_.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
  fullScale_.fetch_add(full, std::memory_order_relaxed);
  limitedFrames_.fetch_add(limited, std::memory_order_relaxed);
  Raise(peakIn_, peakIn);
  Raise(peakOut_, peakOut);
  // Deepest as a positive number of dB below unity, so that Raise keeps the most.
  Raise(deepestDb_, -20.f * std::log10(std::max(deepest, 1e-6f)));
}

MixStats MixBus::stats() const {
  MixStats s;
  s.frames = frames_.load(std::memory_order_relaxed);
  s.peakIn = peakIn_.load(std::memory_order_relaxed);
  s.peakOut = peakOut_.load(std::memory_order_relaxed);
  s.fullScale = fullScale_.load(std::memory_order_relaxed);
  s.limitedFrames = limitedFrames_.load(std::memory_order_relaxed);
  s.deepestDb = -deepestDb_.load(std::memory_order_relaxed);
  return s;
}

}  // namespace engine
