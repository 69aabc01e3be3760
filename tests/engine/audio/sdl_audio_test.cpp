/*
 * Runs the SDL audio device with real shipped sounds, first through AudioSource components in a
 * Runtime and then by calling the device directly. The fixture opens the device and shares it with
 * the runtime's Audio system; a voice is started under an id chosen by the caller, and later calls
 * use that id to pause, query or stop it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;

namespace {

// The real mixer on SDL's silent driver: files are decoded and mixed, nothing is heard.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(TB_SOURCE_ASSETS);
    std::string error;
    device_ = SdlAudio::Open(error);
    // Without a usable device the test is skipped, not failed. TearDown still runs after a skip,
    // hence its null check.
    if (!device_) GTEST_SKIP() << error;
    rt_ = std::make_unique<Runtime>();
    rt_->AddSystem(std::make_unique<Audio>(device_));
  }
  void TearDown() override {
    // The runtime goes first, so its Audio system is gone before the device it shares is shut
    // down.
    rt_.reset();
    if (device_) device_->Shutdown();
  }

  // As a member it is set before SetUp opens the device, and being declared first it is destroyed
  // last.
  testing_support::ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  std::shared_ptr<SdlAudio> device_;
  std::unique_ptr<Runtime> rt_;
};

TEST_F(SdlAudioTest, PlaysAShippedTrackAndEffects) {
  AudioClip track = AudioClip::Load("sounds/bgm/menu");
  AudioClip hover = AudioClip::Load("sounds/sfx/menu hover");
  ASSERT_TRUE(track);
  ASSERT_TRUE(hover);
  auto& music = rt_->CreateObject("Music")->AddComponent<AudioSource>();
  music.streamed = true;
  music.Play(track, true);
  music.SetVolume(0.5f);
  auto& sfx = rt_->CreateObject("Sfx")->AddComponent<AudioSource>();
  sfx.PlayOneShot(hover);
  sfx.PlayOneShot(hover);
  rt_->Frame(1.f / 60);
  EXPECT_TRUE(music.isPlaying());
  // Playing the same clip twice must give two one-shots; the second does not replace the first.
  EXPECT_EQ(sfx.oneShotCount(), 2);

  // Straight to the device: the same voices, pausing and stopping.
  VoiceStart start{9'000'001, track, true, true, 1, "probe"};
  ASSERT_TRUE(device_->Start(start));
  EXPECT_TRUE(device_->IsSounding(start.id));
  device_->Pause(start.id);
  EXPECT_TRUE(device_->IsSounding(start.id));  // paused is still on the stream
  device_->Stop(start.id);
  EXPECT_FALSE(device_->IsSounding(start.id));

  VoiceStart shot{9'000'002, hover, false, true, 0.3f, "probe"};
  ASSERT_TRUE(device_->Start(shot));
  EXPECT_TRUE(device_->IsSounding(shot.id));
  device_->Stop(shot.id);
  EXPECT_FALSE(device_->IsSounding(shot.id));
}

TEST_F(SdlAudioTest, RefusesFilesItCannotDecode) {
  SetLogQuiet(true);
  // An existing JSON file posing as a sound, so the refusal comes from its content and not from a
  // missing file.
  AudioClip bogus = AudioClip::FromFile("sounds/none", std::string(TB_SOURCE_ASSETS) + "/sounds/sound_list.json");
  EXPECT_FALSE(device_->Start({9'000'003, bogus, false, false, 1, "probe"}));
  EXPECT_FALSE(device_->Start({9'000'004, bogus, true, false, 1, "probe"}));
  SetLogQuiet(false);
  // After the device is closed nothing starts and nothing breaks.
  device_->Shutdown();
  // This effect starts in the test above, so only the closed device can be the reason for refusal.
  // TearDown then calls Shutdown again, which must therefore stand being repeated.
  EXPECT_FALSE(device_->Start({9'000'005, AudioClip::Load("sounds/sfx/menu hover"), false, false, 1, "probe"}));
  // Stopping an id that never started must do no harm.
  device_->Stop(9'000'005);
}

}  // namespace
