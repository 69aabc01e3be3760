#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/MixBus.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

// Interleaved stereo frames of f(t) on both sides.
std::vector<float> Signal(int frames, const std::function<float(int)>& f) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) out[2 * i] = out[2 * i + 1] = f(i);
  return out;
}

float Peak(const std::vector<float>& s, size_t from = 0) {
  float p = 0;
  for (size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

struct LimiterCase {
  const char* name;
  std::function<float(int)> signal;
};

// Whatever comes in, nothing goes out above the ceiling, and the gain moves
// without jumps (a jump is a click).
TEST(LimiterTest, NothingLeavesAboveTheCeilingAndTheGainGlides) {
  const LimiterCase cases[] = {
      {"a sine 12 dB over", [](int i) { return 3.5f * std::sin(2 * kPi * 220 * i / kRate); }},
      {"one spike", [](int i) { return i == 5000 ? 4.f : 0.2f * std::sin(2 * kPi * 440 * i / kRate); }},
      {"a burst on a quiet bed",
       [](int i) { return (i > 8000 && i < 8400 ? 2.5f : 0.3f) * std::sin(2 * kPi * 330 * i / kRate); }},
      {"a full-scale square", [](int i) { return (i / 50) % 2 ? 1.f : -1.f; }},
  };
  for (const LimiterCase& c : cases) {
    SCOPED_TRACE(c.name);
    Limiter limiter(kRate, 0.891f, 0.002f, 0.08f);
    std::vector<float> s = Signal(kRate / 2, c.signal);
    std::vector<float> gains;
    for (size_t f = 0; f < s.size() / 2; ++f) {
      limiter.Process(s.data() + 2 * f, 1);
      gains.push_back(limiter.gain());
    }
    EXPECT_LE(Peak(s), 0.891f);
    float step = 0;
    for (size_t i = 1; i < gains.size(); ++i) step = std::max(step, std::fabs(gains[i] - gains[i - 1]));
    // Down over the 2 ms look-ahead at the steepest: a 4x spike in 88 frames.
    EXPECT_LT(step, 0.02f);
  }
}

TEST(LimiterTest, QuietSoundPassesUntouchedAndTheGainComesBack) {
  Limiter limiter(kRate, 0.891f, 0.002f, 0.08f);
  auto sine = [](int i) { return 0.5f * std::sin(2 * kPi * 440 * i / kRate); };
  std::vector<float> in = Signal(4000, sine), out = in;
  limiter.Process(out.data(), 4000);
  int delay = limiter.lookahead();
  for (int f = delay; f < 4000; ++f) ASSERT_FLOAT_EQ(out[2 * f], in[2 * (f - delay)]);
  EXPECT_FLOAT_EQ(limiter.gain(), 1.f);

  std::vector<float> loud = Signal(2000, [](int i) { return 2.f * std::sin(2 * kPi * 440 * i / kRate); });
  limiter.Process(loud.data(), 2000);
  EXPECT_LT(limiter.gain(), 0.5f);
  // 6 dB back every 80 ms: from about -7 dB, whole within 0.2 s of quiet.
  std::vector<float> quiet = Signal(kRate / 5, sine);
  limiter.Process(quiet.data(), kRate / 5);
  EXPECT_FLOAT_EQ(limiter.gain(), 1.f);
}

std::vector<int16_t> Stereo(int frames, int16_t value) { return std::vector<int16_t>(static_cast<size_t>(frames) * 2, value); }

// Sums that 16-bit mixing saturates come out of the bus lowered, not clipped:
// four full-scale channels over full-scale music.
TEST(MixBusTest, LoudSumsAreLimitedNotClipped) {
  MixBus bus(kRate);
  constexpr int kFrames = 1024;
  for (int block = 0; block < 20; ++block) {
    std::vector<int16_t> tone(kFrames * 2);
    for (int i = 0; i < kFrames * 2; ++i)
      tone[static_cast<size_t>(i)] = static_cast<int16_t>(32767 * std::sin(2 * kPi * 200 * (block * kFrames + i / 2) / kRate));
    for (int ch = 0; ch < 4; ++ch) {
      bus.SetChannelGain(ch, 1, block == 0);
      bus.AddChannel(ch, tone.data(), kFrames);
    }
    std::vector<int16_t> stream = tone;
    bus.Finish(stream.data(), kFrames);
  }
  MixStats st = bus.stats();
  EXPECT_EQ(st.frames, 20u * kFrames);
  EXPECT_NEAR(st.peakIn, 5 * MixBus::kHeadroom, 0.01f);
  EXPECT_LE(st.peakOut, MixBus::kCeiling + 1e-4f);
  EXPECT_EQ(st.fullScale, 0u);
  EXPECT_NEAR(st.deepestDb, 20 * std::log10(MixBus::kCeiling / (5 * MixBus::kHeadroom)), 0.2f);
}

// Below the ceiling the bus is a plain sum: music and channels at their
// gains, times the headroom; a looping clip's second piece follows its first.
TEST(MixBusTest, SumsAtTheGainsWithHeadroom) {
  MixBus bus(kRate);
  constexpr int kFrames = 512;
  bus.SetMusicGain(0.5f, true);
  bus.SetChannelGain(3, 0.25f, true);
  for (int block = 0; block < 4; ++block) {
    std::vector<int16_t> first = Stereo(300, 8000), second = Stereo(kFrames - 300, -8000);
    bus.AddChannel(3, first.data(), 300);
    bus.AddChannel(3, second.data(), kFrames - 300);
    std::vector<int16_t> stream = Stereo(kFrames, 16000);
    bus.Finish(stream.data(), kFrames);
    if (block < 3) continue;
    // Out lags by the limiter's look-ahead; the last block is steady throughout.
    int lag = static_cast<int>(std::lround(0.002 * kRate));
    auto expect = [](float ch) { return static_cast<int16_t>(std::lround((16000 * 0.5f + ch * 0.25f) * MixBus::kHeadroom / 32768 * 32767)); };
    EXPECT_EQ(stream[2 * 100], expect(8000));
    EXPECT_EQ(stream[2 * (300 + lag + 10)], expect(-8000));
  }
  EXPECT_EQ(bus.stats().limitedFrames, 0u);
}

// A volume change glides over a few milliseconds instead of stepping.
TEST(MixBusTest, GainChangesGlide) {
  MixBus bus(kRate);
  constexpr int kFrames = 1024;
  bus.SetMusicGain(1, true);
  std::vector<int16_t> stream = Stereo(kFrames, 20000);
  bus.Finish(stream.data(), kFrames);
  bus.SetMusicGain(0, false);
  stream = Stereo(kFrames, 20000);
  bus.Finish(stream.data(), kFrames);
  int biggest = 0;
  for (int f = 1; f < kFrames; ++f) biggest = std::max(biggest, std::abs(stream[2 * f] - stream[2 * (f - 1)]));
  EXPECT_LT(biggest, 200);  // a step would be 10000
  stream = Stereo(kFrames, 20000);
  bus.Finish(stream.data(), kFrames);
  EXPECT_LT(std::abs(stream[2 * (kFrames - 1)]), 10);
}

}  // namespace
