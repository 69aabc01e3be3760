/*
 * Plays clips through AudioSource components in a live Runtime and checks both what the source
 * reports and what a HeadlessAudio device recorded. The fixture hands a device to the Audio system
 * and keeps a pointer to it, so a call on a source can be followed to the device's voices, music
 * stream and event list. Tests move time by running frames, which is how clips end, fades advance
 * and destroyed objects go quiet. The last two tests build their own Runtime, one without an audio
 * system and one opened through the headless platform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/res/Resources.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {

// Shipped clips: a looping track and two effects under a second long.
const char* kTrack = "sounds/bgm/menu";
const char* kOtherTrack = "sounds/bgm/char select";
const char* kHover = "sounds/sfx/menu ready";
const char* kConfirm = "sounds/sfx/menu confirm";

class SourceTest : public ::testing::Test {
 protected:
  SourceTest() {
    Resources::SetRoot(TB_SOURCE_ASSETS);
    device_ = std::make_shared<HeadlessAudio>();
    rt_.AddSystem(std::make_unique<Audio>(device_));
  }
  // The object's name is what the device reports as the source of a track or event, so tests pick
  // names they can look for, such as "A" or "Music".
  AudioSource& Source(const std::string& name, bool streamed = false) {
    auto& s = rt_.CreateObject(name)->AddComponent<AudioSource>();
    s.streamed = streamed;
    return s;
  }
  // Rounds to whole frames of 1/60 s: 0.5 gives 30 frames and 0.1 gives 6. The time that passes
  // can differ from the request by half a frame, so tests keep a margin of 0.05 s or more around a
  // clip's end.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) rt_.Frame(1.f / 60);
  }
  // EXPECT rather than ASSERT, since gtest's fatal asserts need a function that returns void. A
  // failed load is reported with its path and the test goes on with the clip as it is.
  static AudioClip Clip(const char* path) {
    AudioClip c = AudioClip::Load(path);
    EXPECT_TRUE(c) << path;
    return c;
  }

  Runtime rt_;
  std::shared_ptr<HeadlessAudio> device_;
};

TEST_F(SourceTest, MusicStreamHoldsOneTrack) {
  AudioSource& a = Source("A", true);
  AudioSource& b = Source("B", true);
  a.SetVolume(0.4f);
  a.Play(Clip(kTrack), true);
  Seconds(0.5f);
  ASSERT_TRUE(a.isPlaying());
  ASSERT_NE(device_->music(), nullptr);
  EXPECT_EQ(device_->music()->clip, kTrack);
  EXPECT_EQ(device_->music()->source, "A");
  EXPECT_FLOAT_EQ(device_->music()->volume, 0.4f);

  // B takes the stream; A's clip stays on A but no longer plays, and A's
  // controls can no longer reach B's track.
  b.Play(Clip(kOtherTrack), true);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(a.clip() == Clip(kTrack));
  a.Stop();
  a.SetVolume(0);
  EXPECT_TRUE(b.isPlaying());
  ASSERT_NE(device_->music(), nullptr);
  EXPECT_EQ(device_->music()->clip, kOtherTrack);
  EXPECT_FLOAT_EQ(device_->music()->volume, 1.f);
  EXPECT_EQ(device_->Voices().size(), 1u);
}

TEST_F(SourceTest, ClipThatDoesNotLoopEndsAfterItsLength) {
  AudioSource& s = Source("S");
  AudioClip hover = Clip(kHover);
  ASSERT_GT(hover.length(), 0.05f);
  ASSERT_LT(hover.length(), 1.f);
  s.Play(hover, false);
  // For a clip of 0.5 s this runs 27 frames, to 0.45 s; the 6 frames of the next wait bring it to
  // 0.55 s, past the end.
  Seconds(hover.length() - 0.05f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(device_->Voices().size(), 1u);
  Seconds(0.1f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(device_->Voices().empty());

  // Looping, the same clip keeps going.
  s.Play(hover, true);
  Seconds(hover.length() * 3);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(SourceTest, PausedTimeDoesNotCount) {
  AudioSource& s = Source("S");
  AudioClip hover = Clip(kHover);
  s.Play(hover, false);
  s.PlayOneShot(hover);
  Seconds(0.05f);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  Seconds(2);
  EXPECT_EQ(s.oneShotCount(), 1);
  ASSERT_EQ(device_->Voices().size(), 2u);
  EXPECT_TRUE(device_->Voices()[0].paused);
  s.Resume();
  EXPECT_TRUE(s.isPlaying());
  // With the 0.05 s played before the pause this reaches 0.1 s short of the end; the 0.2 s that
  // follow go 0.1 s beyond it.
  Seconds(hover.length() - 0.15f);
  EXPECT_TRUE(s.isPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.oneShotCount(), 0);
}

TEST_F(SourceTest, OneShotsOverlapAndFollowTheVolume) {
  AudioSource& s = Source("Sfx");
  s.Play(Clip(kTrack), true);
  s.PlayOneShot(Clip(kHover));
  s.PlayOneShot(Clip(kConfirm));
  s.PlayOneShot(Clip(kHover));
  EXPECT_EQ(s.oneShotCount(), 3);
  EXPECT_TRUE(s.clip() == Clip(kTrack));  // one-shots leave the clip alone
  s.SetVolume(0.25f);
  auto voices = device_->Voices();
  ASSERT_EQ(voices.size(), 4u);
  for (const auto& v : voices) EXPECT_FLOAT_EQ(v.volume, 0.25f) << v.clip;
  s.SetVolume(7);  // clamped
  EXPECT_FLOAT_EQ(s.volume(), 1.f);
  s.Stop();
  EXPECT_TRUE(device_->Voices().empty());
  EXPECT_EQ(s.oneShotCount(), 0);
}

TEST_F(SourceTest, ChannelsRunOutAndComeBack) {
  AudioSource& s = Source("Sfx");
  AudioClip hover = Clip(kHover);
  // Asks for three more than there are channels; the extra calls get no voice, so the count stops
  // at kAudioChannels.
  for (int i = 0; i < kAudioChannels + 3; ++i) s.PlayOneShot(hover);
  EXPECT_EQ(s.oneShotCount(), kAudioChannels);
  // The music stream is not one of the channels.
  AudioSource& music = Source("Music", true);
  music.Play(Clip(kTrack), true);
  EXPECT_TRUE(music.isPlaying());
  Seconds(hover.length() + 0.05f);
  s.PlayOneShot(hover);
  EXPECT_EQ(s.oneShotCount(), 1);
}

TEST_F(SourceTest, RecordsWhatPlayedWhenAndWhere) {
  AudioSource& s = Source("Music", true);
  Seconds(1);
  s.Play(Clip(kTrack), true);
  // A fade as the game writes it: a tween driving the volume setter.
  rt_.tweens().Float(1, 0, 0.5f, [&s](float v) { s.SetVolume(v); }, &s.gameObject()).SetEase(Ease::Linear);
  Seconds(1);
  s.Pause();
  s.Resume();
  s.Stop();
  const auto& ev = device_->events();
  ASSERT_GE(ev.size(), 5u);
  EXPECT_EQ(ev.front().kind, Kind::Play);
  EXPECT_EQ(ev.front().clip, kTrack);
  EXPECT_EQ(ev.front().source, "Music");
  EXPECT_TRUE(ev.front().streamed);
  EXPECT_TRUE(ev.front().loop);
  EXPECT_NEAR(ev.front().time, 1.f, 1e-3f);
  // The volume fell step by step to 0, then pause, resume, stop.
  size_t n = ev.size();
  EXPECT_EQ(ev[n - 4].kind, Kind::Volume);
  EXPECT_FLOAT_EQ(ev[n - 4].volume, 0.f);
  // Runs from the second volume event to the last one, at n - 4, and so leaves out the Play at
  // index 0. The comparison is strict: a repeated level would fail too.
  for (size_t i = 2; i + 3 < n; ++i) EXPECT_LT(ev[i].volume, ev[i - 1].volume);
  EXPECT_EQ(ev[n - 3].kind, Kind::Pause);
  EXPECT_EQ(ev[n - 2].kind, Kind::Resume);
  EXPECT_EQ(ev[n - 1].kind, Kind::Stop);
  EXPECT_NEAR(ev[n - 1].time, 2.f, 1e-3f);
  EXPECT_EQ(device_->music(), nullptr);
}

TEST_F(SourceTest, EventRecordStaysBounded) {
  AudioSource& s = Source("S");
  s.Play(Clip(kTrack), true);
  // Two levels in turn make each call a change of volume. With the Play event that is 11 more than
  // the limit, and the size must stop exactly there.
  for (size_t i = 0; i < HeadlessAudio::kMaxEvents + 10; ++i) s.SetVolume(i % 2 ? 0.5f : 0.6f);
  EXPECT_EQ(device_->events().size(), HeadlessAudio::kMaxEvents);
  EXPECT_EQ(device_->events().back().kind, Kind::Volume);
}

TEST_F(SourceTest, DestroyingTheObjectSilencesIt) {
  AudioSource& s = Source("S");
  s.Play(Clip(kTrack), true);
  s.PlayOneShot(Clip(kHover));
  rt_.Destroy(&s.gameObject());
  rt_.Frame(1.f / 60);
  EXPECT_TRUE(device_->Voices().empty());
}

TEST_F(SourceTest, NullClipPlaysNothing) {
  AudioSource& s = Source("S", true);
  s.Play(Clip(kTrack), true);
  // A null clip is not ignored here: it takes the place of the track, so the source ends up
  // without a clip and the stream falls silent.
  s.Play(AudioClip(), true);
  s.PlayOneShot(AudioClip());
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.clip());
  EXPECT_EQ(s.oneShotCount(), 0);
  EXPECT_TRUE(device_->Voices().empty());
}

// Without any audio system sources keep the same state; nothing sounds.
TEST(SourceWithoutAudio, KeepsState) {
  Resources::SetRoot(TB_SOURCE_ASSETS);
  Runtime rt;
  auto& s = rt.CreateObject("S")->AddComponent<AudioSource>();
  AudioClip hover = AudioClip::Load(kHover);
  s.Play(hover, false);
  s.SetVolume(0.5f);
  EXPECT_TRUE(s.isPlaying());
  // One second, longer than the effect, so the source has to reach the end by its own count, with
  // no device involved.
  for (int i = 0; i < 60; ++i) rt.Frame(1.f / 60);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.volume(), 0.5f);
}

TEST(HeadlessPlatformAudio, OpenAddsTheRecordingDevice) {
  Runtime rt;
  auto platform = MakeHeadlessPlatform();
  std::string error;
  ASSERT_TRUE(platform->Open(rt, PlatformOptions(), error)) << error;
  Audio* audio = Audio::Current();
  ASSERT_NE(audio, nullptr);
  EXPECT_NE(dynamic_cast<HeadlessAudio*>(audio->backend()), nullptr);
}

}  // namespace
