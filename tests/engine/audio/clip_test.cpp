/*
 * Tests how AudioClip finds and caches sound files and how ReadClipLength gets a duration from a
 * file's headers. Most tests write tiny files into a temporary directory, made the resource root
 * by the fixture, with Wav() building real WAVE data where a length matters. The clip cache,
 * resource root and log settings are shared by the whole process, so the fixture resets them
 * around each test. The last test compares the shipped sounds with their recorded lengths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "tests/support/TempDir.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// A mono 16-bit PCM WAVE file of `samples` silent samples at `rate` Hz.
std::string Wav(uint32_t rate, uint32_t samples) {
  // WAVE numbers are little-endian, and each cast to char keeps the low byte: 8000 is 0x1F40 and
  // becomes 40 1F 00 00.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  uint32_t bytes = samples * 2;
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
  // and 8 for the data header make 36. For 800 samples that is 36 + 1600 = 1636.
  std::string s = "RIFF" + u32(36 + bytes) + "WAVE";
  // In order: chunk size, PCM, one channel, sample rate, bytes per second, bytes per frame, bits
  // per sample.
  s += "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
  s += "data" + u32(bytes) + std::string(bytes, '\0');
  return s;
}

class ClipTest : public ::testing::Test {
 protected:
  ClipTest() {
    // Clips cached by an earlier test would otherwise answer for paths this one is about to write.
    AudioClip::ClearCache();
    Resources::SetRoot(dir_.str());
  }
  ~ClipTest() override {
    AudioClip::ClearCache();
    Resources::SetRoot(TB_SOURCE_ASSETS);
    SetLogFile("");
    SetLogQuiet(false);
  }
  // Built before the constructor body uses it and removed only after the destructor body has moved
  // the root away.
  TempDir dir_;
};

TEST_F(ClipTest, TriesOggThenWavThenMidi) {
  // One letter is enough here: Load only has to pick the file, not decode it.
  dir_.Write("s/all.mid", "x");
  dir_.Write("s/all.wav", Wav(8000, 800));
  dir_.Write("s/all.ogg", "x");
  dir_.Write("s/two.mid", "x");
  dir_.Write("s/two.wav", Wav(8000, 800));
  dir_.Write("s/one.mid", "x");
  struct Case {
    const char* path;
    const char* file;
  } cases[] = {{"s/all", "s/all.ogg"}, {"s/two", "s/two.wav"}, {"s/one", "s/one.mid"}};
  for (const Case& c : cases) {
    AudioClip clip = AudioClip::Load(c.path);
    ASSERT_TRUE(clip) << c.path;
    EXPECT_EQ(clip.path(), c.path);
    EXPECT_EQ(clip.file(), (dir_ / c.file).string());
  }
  // 800 samples at 8000 Hz last 0.1 s.
  EXPECT_NEAR(AudioClip::Load("s/two").length(), 0.1f, 1e-4f);
  EXPECT_EQ(AudioClip::Load("s/one").length(), 0.f);  // MIDI does not say
}

TEST_F(ClipTest, LoadsEachPathOnceAndLogsEachMissOnce) {
  dir_.Write("s/hit.wav", Wav(8000, 80));
  AudioClip a = AudioClip::Load("s/hit");
  EXPECT_TRUE(a == AudioClip::Load("s/hit"));
  // Path and file are the same, yet the clips differ, so equality means the same loaded clip and
  // not the same name.
  EXPECT_FALSE(a == AudioClip::FromFile("s/hit", a.file()));  // not from the cache

  SetLogQuiet(true);
  SetLogFile((dir_ / "log.txt").string());
  // Six failed loads must leave just two log lines, one for each path.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(AudioClip::Load("s/gone"));
    EXPECT_FALSE(AudioClip::Load("../outside"));
  }
  SetLogFile("");
  std::string log = dir_.Read("log.txt");
  EXPECT_EQ(log, "sound missing: s/gone\nsound missing: ../outside\n");

  // A file that turns up later is found once the cache is cleared.
  dir_.Write("s/gone.wav", Wav(8000, 80));
  // The miss itself is cached, so writing the file is not enough.
  EXPECT_FALSE(AudioClip::Load("s/gone"));
  AudioClip::ClearCache();
  EXPECT_TRUE(AudioClip::Load("s/gone"));
}

TEST_F(ClipTest, CacheIsPerRoot) {
  TempDir other;
  dir_.Write("s/a.wav", Wav(8000, 80));
  other.Write("s/a.wav", Wav(8000, 160));
  AudioClip first = AudioClip::Load("s/a");
  // The cache is deliberately not cleared. The second load must still reach the other directory's
  // file, 160 samples or 0.02 s instead of 0.01 s.
  Resources::SetRoot(other.str());
  AudioClip second = AudioClip::Load("s/a");
  EXPECT_FALSE(first == second);
  EXPECT_NEAR(second.length(), 0.02f, 1e-4f);
}

TEST_F(ClipTest, NullClipReadsEmpty) {
  AudioClip none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.path(), "");
  EXPECT_EQ(none.file(), "");
  EXPECT_EQ(none.length(), 0.f);
  EXPECT_TRUE(none == AudioClip());
}

TEST(ClipLength, UnreadableFilesGiveZero) {
  TempDir dir;
  dir.Write("junk.ogg", "OggS but nothing after it");
  dir.Write("short.wav", "RIFF\x04\0\0\0WAVE");
  dir.Write("text.wav", "hello");
  std::string noData = Wav(8000, 8);
  // Renames the data chunk's tag, leaving a valid header with no sound data to measure.
  noData.replace(noData.find("data"), 4, "junk");
  dir.Write("nodata.wav", noData);
  for (const char* f : {"junk.ogg", "short.wav", "text.wav", "nodata.wav", "missing.ogg"})
    EXPECT_EQ(ReadClipLength((dir / f).string()), 0.f) << f;
  // A data size past the end of the file counts only what is there.
  std::string cut = Wav(8000, 800);
  // The header still claims 1600 data bytes but 800 remain, which is 400 samples or 0.05 s.
  cut.resize(cut.size() - 800);
  dir.Write("cut.wav", cut);
  EXPECT_NEAR(ReadClipLength((dir / "cut.wav").string()), 0.05f, 1e-4f);
}

// Every shipped sound: the length read from its headers matches the one its
// generator wrote down after decoding it.
TEST(ClipLength, ShippedSoundsMatchTheirList) {
  std::ifstream in(std::string(TB_SOURCE_ASSETS) + "/sounds/sound_list.json");
  ASSERT_TRUE(in);
  nlohmann::json list = nlohmann::json::parse(in);
  int checked = 0;
  for (const auto& s : list.at("sounds")) {
    std::string file = std::string(TB_SOURCE_ASSETS) + "/" + s.at("file").get<std::string>();
    EXPECT_NEAR(ReadClipLength(file), s.at("seconds").get<float>(), 0.01f) << file;
    ++checked;
  }
  // Guards against a list that is empty or nearly so, with which the loop would pass without
  // proving much.
  EXPECT_GT(checked, 100);
}

}  // namespace
