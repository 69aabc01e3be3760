// A match heard through the real mixer: SDL2_mixer on SDL's disk driver,
// which writes the final mix to a file. Single sounds are clean on their own;
// only the sum of a busy match shows whether the mix clips.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/sdl/SdlAudio.h"
#include "persist/SaveData.h"
#include "tests/match/GameplayFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace gameplay_test {
namespace {

constexpr int kRate = 44100;

class MatchMixTest : public GameplayTest {
 protected:
  testing_support::TempDir dir_;
  std::string file_ = (dir_ / "mix.raw").string();
  testing_support::ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
  testing_support::ScopedEnv out_{"SDL_DISKAUDIOFILE", file_.c_str()};
  // 5 ms a block of 23 ms: the mixer runs about four times faster than real
  // time, and the match below is held to it.
  testing_support::ScopedEnv delay_{"SDL_DISKAUDIODELAY", "5"};
};

// Four level-5 computer players in the asteroid arena at the loudest
// settings, 40 seconds of real play: not one sample at full scale, and the
// limiter only catches the odd peak.
TEST_F(MatchMixTest, ABusyMatchNeverReachesFullScale) {
  std::string error;
  std::shared_ptr<engine::SdlAudio> device = engine::SdlAudio::Open(error);
  if (!device) GTEST_SKIP() << error;
  rt_.AddSystem(std::make_unique<engine::Audio>(device));
  SaveData::instance->data.volBgm = 1;
  SaveData::instance->data.volSfx = 1;
  SoundManager::instance->SetVolumeBgm(1);
  SoundManager::instance->SetVolumeSfx(1);
  Bots({0, 6}, {5, 8});
  for (auto& side : gd_->players)
    for (auto& c : side) c->botLevel = 5;
  engine::Random::SetSeed(17);
  Load(5);

  constexpr int kFrames = 40 * 60;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Keep the match no further ahead of the mixer than a frame, so that
    // sounds overlap as they do in a real run.
    auto waited = std::chrono::steady_clock::now();
    while (device->mixStats().frames * 60 < static_cast<uint64_t>(frame) * kRate &&
           std::chrono::steady_clock::now() - waited < std::chrono::seconds(2))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    rt_.Frame(1.f / 60);
  }
  engine::MixStats st = device->mixStats();
  size_t played = SoundManager::instance->playedSfx().size();
  device->Shutdown();

  std::ifstream in(file_, std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<int16_t> mix;
  int16_t s = 0;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) mix.push_back(s);
  ASSERT_GT(mix.size(), static_cast<size_t>(30 * kRate * 2));
  uint64_t full = 0;
  double energy = 0;
  for (int16_t v : mix) {
    if (v == 32767 || v == -32768) ++full;
    energy += static_cast<double>(v) * v;
  }
  double rmsDb = 10 * std::log10(energy / static_cast<double>(mix.size()) / (32768.0 * 32768.0));
  std::cout << "mix: " << mix.size() / 2 << " frames, " << played << " effects, rms " << rmsDb << " dBFS, peak before "
            << "the limiter " << 20 * std::log10(st.peakIn) << " dBFS, after " << 20 * std::log10(st.peakOut)
            << " dBFS, limited " << 100.0 * static_cast<double>(st.limitedFrames) / static_cast<double>(st.frames)
            << " % of frames, at most " << st.deepestDb << " dB\n";
  EXPECT_GT(played, 40u);  // a busy match, not a quiet one
  EXPECT_GT(rmsDb, -30);   // the music and effects are really in it
  EXPECT_EQ(full, 0u);
  EXPECT_EQ(st.fullScale, 0u);
  EXPECT_LE(st.peakOut, engine::MixBus::kCeiling + 1e-4f);
  // Headroom enough that limiting stays rare: no pumping.
  EXPECT_LT(static_cast<double>(st.limitedFrames), 0.01 * static_cast<double>(st.frames));
}

}  // namespace
}  // namespace gameplay_test
