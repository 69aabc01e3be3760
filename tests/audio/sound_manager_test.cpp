#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/MusicDuck.h"
#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessAudio.h"
#include "persist/SaveData.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;
using engine::AudioEvent;

namespace {

const std::string kMenu = "sounds/bgm/menu";
const std::string kCharSelect = "sounds/bgm/char select";
const std::string kEpilogue = "sounds/bgm/story epilogue";
const std::string kNormal = "sounds/bgm character/final bgm/VNTR - Mipsy BIASA";
const std::string kFast = "sounds/bgm character/final bgm/VNTR - Mipsy FAST";
const std::string kHover = "sounds/sfx/menu hover";
const std::string kConfirm = "sounds/sfx/menu confirm";
constexpr float kVolBgm = 0.6f;
constexpr float kVolSfx = 0.7f;

class SoundManagerTest : public testing_support::GameTest {
 protected:
  SoundManagerTest() {
    device_ = std::make_shared<engine::HeadlessAudio>();
    rt_.AddSystem(std::make_unique<engine::Audio>(device_));
    save_ = &rt_.CreateObject("SaveData")->AddComponent<SaveData>();
    save_->data.volBgm = kVolBgm;
    save_->data.volSfx = kVolSfx;
    sm_ = &rt_.CreateObject("SoundManager")->AddComponent<SoundManager>();
  }
  ~SoundManagerTest() override { Constant::DEBUGMODE = false; }

  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // The track the device streams, "" when silent.
  std::string Music() const { return device_->music() ? device_->music()->clip : ""; }
  std::vector<std::string> MusicStarts() const {
    std::vector<std::string> out;
    for (const auto& e : device_->events())
      if (e.kind == AudioEvent::Kind::Play && e.streamed) out.push_back(e.clip);
    return out;
  }
  std::vector<engine::HeadlessVoice> Effects() const {
    std::vector<engine::HeadlessVoice> out;
    for (const auto& v : device_->Voices())
      if (!v.streamed) out.push_back(v);
    return out;
  }
  void PressKey(engine::Key key) {
    input_->SetKey(key, true);
    Frames(1);
    input_->SetKey(key, false);
    Frames(1);
  }

  std::shared_ptr<engine::HeadlessAudio> device_;
  SaveData* save_ = nullptr;
  SoundManager* sm_ = nullptr;
};

TEST_F(SoundManagerTest, SameClipKeepsPlayingAndRestartCrossFades) {
  sm_->PlayBgm(kMenu, false);  // nothing on the source yet: at once
  EXPECT_EQ(sm_->bgmClip(), kMenu);
  EXPECT_EQ(Music(), kMenu);
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);
  Seconds(2);

  sm_->PlayBgm(kMenu, false);
  Seconds(1.5f);
  EXPECT_EQ(MusicStarts(), std::vector<std::string>{kMenu});
  EXPECT_EQ(sm_->bgmStarts(), 1);
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);

  sm_->PlayBgm(kMenu, true);
  Seconds(0.5f);
  EXPECT_LT(sm_->GetVolumeBGM(), kVolBgm);
  Seconds(0.6f);
  EXPECT_EQ(sm_->bgmStarts(), 2);
  EXPECT_EQ(MusicStarts(), (std::vector<std::string>{kMenu, kMenu}));
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);
}

TEST_F(SoundManagerTest, CrossFadeOutsideAMatch) {
  sm_->PlayBgm(kMenu, false);
  Seconds(1);
  sm_->PlayBgm(kCharSelect, false);
  Seconds(0.45f);
  EXPECT_GT(sm_->GetVolumeBGM(), 0.f);
  EXPECT_LT(sm_->GetVolumeBGM(), kVolBgm * 0.5f);  // out-quad: most of the drop comes early
  Seconds(0.5f);
  // Faded out, the old track still on until the switch.
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), 0.f);
  EXPECT_EQ(sm_->bgmClip(), kMenu);
  EXPECT_EQ(Music(), kMenu);
  Seconds(0.15f);
  EXPECT_EQ(sm_->bgmClip(), kCharSelect);
  EXPECT_EQ(Music(), kCharSelect);
  EXPECT_FLOAT_EQ(device_->music()->volume, kVolBgm);
  EXPECT_TRUE(sm_->bgmPlaying());
}

TEST_F(SoundManagerTest, TwoCrossFadesWithinTheSwitchTimeEndOnTheLaterClip) {
  sm_->PlayBgm(kMenu, false);
  sm_->PlayBgm(kCharSelect, false);
  Seconds(0.5f);
  sm_->PlayBgm(kEpilogue, false);
  Seconds(0.6f);
  EXPECT_EQ(sm_->bgmClip(), kCharSelect);
  Seconds(0.5f);
  EXPECT_EQ(sm_->bgmClip(), kEpilogue);
  EXPECT_EQ(Music(), kEpilogue);
  EXPECT_EQ(MusicStarts(), (std::vector<std::string>{kMenu, kCharSelect, kEpilogue}));
  Seconds(2);
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);
}

TEST_F(SoundManagerTest, InAMatchTheMusicSwitchesAtOnce) {
  sm_->PlayBgm(kMenu, false);
  sm_->isBattle = true;
  sm_->PlayBgm(kNormal, false);
  EXPECT_EQ(Music(), kNormal);
  Seconds(1);
  sm_->PlayBgm(kFast, false);
  EXPECT_EQ(Music(), kFast);
  EXPECT_FLOAT_EQ(device_->music()->volume, kVolBgm);
  Seconds(2);
  EXPECT_EQ(Music(), kFast);
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);
  // The restart of the bonus stage: the same clip from its start, still at once.
  sm_->PlayBgm(kFast, true);
  EXPECT_EQ(MusicStarts(), (std::vector<std::string>{kMenu, kNormal, kFast, kFast}));
}

TEST_F(SoundManagerTest, FadeOutLeavesTheTrackPlayingSilently) {
  sm_->PlayBgm(kMenu, false);
  sm_->FadeOutBgm(4);
  Seconds(2);
  EXPECT_GT(sm_->GetVolumeBGM(), 0.f);
  EXPECT_LT(sm_->GetVolumeBGM(), 0.05f);  // out-expo
  Seconds(2.1f);
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), 0.f);
  EXPECT_TRUE(sm_->bgmPlaying());
  ASSERT_EQ(Music(), kMenu);
  EXPECT_FLOAT_EQ(device_->music()->volume, 0.f);
}

// A rematch starts while the end-of-match fade is still running: the new
// round's track must not be faded with the old one.
TEST_F(SoundManagerTest, MusicStartedDuringAFadeKeepsItsVolume) {
  sm_->isBattle = true;
  sm_->PlayBgm(kNormal, false);
  sm_->FadeOutBgm(4);
  Seconds(1);
  sm_->StopBgm();
  sm_->PlayBgm(kFast, false);
  Seconds(4);
  EXPECT_EQ(Music(), kFast);
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);
}

TEST_F(SoundManagerTest, StopDropsThePendingSwitch) {
  sm_->PlayBgm(kMenu, false);
  sm_->PlayBgm(kCharSelect, false);
  Seconds(0.5f);
  sm_->StopBgm();
  EXPECT_EQ(sm_->bgmClip(), "");
  EXPECT_FALSE(sm_->bgmPlaying());
  EXPECT_EQ(Music(), "");
  Seconds(1.5f);
  EXPECT_EQ(Music(), "");
  // With no clip on the source the next track starts at once.
  sm_->PlayBgm(kEpilogue, false);
  EXPECT_EQ(Music(), kEpilogue);
}

TEST_F(SoundManagerTest, PauseAndResume) {
  sm_->PlayBgm(kMenu, false);
  sm_->PauseBgm();
  EXPECT_FALSE(sm_->bgmPlaying());
  ASSERT_NE(device_->music(), nullptr);
  EXPECT_TRUE(device_->music()->paused);
  sm_->ResumeBgm();
  EXPECT_TRUE(sm_->bgmPlaying());
  EXPECT_FALSE(device_->music()->paused);
}

TEST_F(SoundManagerTest, VolumesFollowCeilingsAndMutes) {
  struct Case {
    float ceiling, vol;
    bool muted;
    float expected;
  } cases[] = {{1, 0.8f, false, 0.8f}, {0.5f, 0.8f, false, 0.4f}, {1, 0.8f, true, 0}, {1, 0, false, 0}};
  for (const Case& c : cases) {
    sm_->maxVolBgm = sm_->maxVolSfx = c.ceiling;
    sm_->muteBgm = sm_->muteSfx = c.muted;
    sm_->SetVolumeBgm(c.vol);
    sm_->SetVolumeSfx(c.vol);
    EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), c.expected) << c.ceiling << " " << c.vol << " " << c.muted;
    EXPECT_FLOAT_EQ(sm_->sfxVolume(), c.expected) << c.ceiling << " " << c.vol << " " << c.muted;
  }
}

TEST_F(SoundManagerTest, EffectsOverlapAtTheSavedVolume) {
  sm_->SetVolumeSfx(0.2f);
  sm_->PlaySfx(kHover);
  sm_->PlaySfx(kConfirm);
  EXPECT_FLOAT_EQ(sm_->sfxVolume(), kVolSfx);
  auto fx = Effects();
  ASSERT_EQ(fx.size(), 2u);
  EXPECT_EQ(fx[0].clip, kHover);
  EXPECT_EQ(fx[1].clip, kConfirm);
  for (const auto& v : fx) EXPECT_FLOAT_EQ(v.volume, kVolSfx);
  EXPECT_EQ(sm_->playedSfx(), (std::vector<std::string>{kHover, kConfirm}));

  sm_->muteSfx = true;
  sm_->PlaySfx(kConfirm);
  EXPECT_FLOAT_EQ(sm_->sfxVolume(), 0.f);
  for (const auto& v : Effects()) EXPECT_FLOAT_EQ(v.volume, 0.f);
}

TEST_F(SoundManagerTest, PlayedListKeepsTheLatestEffectsInPlayOrder) {
  const size_t kept = SoundManager::kKeptSfx;
  // Below, at and past the limit, and round the ring more than once.
  for (size_t plays : {size_t{1}, kept - 1, kept, kept + 1, 2 * kept + 3}) {
    SoundManager& sm = rt_.CreateObject("Fresh")->AddComponent<SoundManager>();
    for (size_t i = 0; i < plays; ++i) sm.PlaySfx("sounds/sfx/effect number " + std::to_string(i));
    std::vector<std::string> played = sm.playedSfx();
    ASSERT_EQ(played.size(), std::min(plays, kept)) << plays;
    size_t oldest = plays - played.size();
    for (size_t i = 0; i < played.size(); ++i)
      EXPECT_EQ(played[i], "sounds/sfx/effect number " + std::to_string(oldest + i)) << plays << " " << i;
  }
}

TEST_F(SoundManagerTest, MuteKeys) {
  struct Case {
    bool debug;
    engine::Key key;
    bool bgmMuted, sfxMuted;
  } cases[] = {{false, engine::Key::M, false, false},
               {true, engine::Key::M, true, false},
               {false, engine::Key::N, false, true},
               {true, engine::Key::N, false, true}};
  sm_->PlayBgm(kMenu, false);
  for (const Case& c : cases) {
    Constant::DEBUGMODE = c.debug;
    PressKey(c.key);
    EXPECT_EQ(sm_->muteBgm, c.bgmMuted) << c.debug;
    EXPECT_EQ(sm_->muteSfx, c.sfxMuted) << c.debug;
    EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), c.bgmMuted ? 0.f : kVolBgm);
    EXPECT_FLOAT_EQ(sm_->sfxVolume(), c.sfxMuted ? 0.f : 1.f);  // effects untouched keep their start volume
    // The second press brings the saved volume back.
    PressKey(c.key);
    EXPECT_FALSE(sm_->muteBgm);
    EXPECT_FALSE(sm_->muteSfx);
    EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);
  }
}

TEST_F(SoundManagerTest, DelayedEffectsWaitOnGameTime) {
  struct Case {
    float scale, delay, quiet, sounding;  // real seconds: still waiting, then played
  } cases[] = {{1, 1, 0.9f, 0.2f}, {0.5f, 1, 1.9f, 0.2f}, {2, 1, 0.4f, 0.2f}, {0, 0.5f, 3, 0}};
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.scale);
    size_t before = sm_->playedSfx().size();
    sm_->PlayDelayedSfx(kHover, c.delay);
    Seconds(c.quiet);
    EXPECT_EQ(sm_->playedSfx().size(), before) << c.scale;
    if (c.scale == 0) continue;
    Seconds(c.sounding);
    EXPECT_EQ(sm_->playedSfx().size(), before + 1) << c.scale;
  }
}

TEST_F(SoundManagerTest, FirstInstanceStaysAndKeepsPlaying) {
  sm_->PlayBgm(kMenu, false);
  auto* copy = &rt_.CreateObject("SoundManager")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::instance, sm_);
  Frames(1);
  EXPECT_TRUE(copy != sm_);
  rt_.DestroySceneObjects();
  Frames(1);
  ASSERT_EQ(SoundManager::instance, sm_);
  EXPECT_TRUE(sm_->bgmPlaying());
  EXPECT_EQ(Music(), kMenu);
}

// The music the device plays dips under a voice line and comes back after it,
// while the music source's volume (what settings and fades see) stays put.
TEST_F(SoundManagerTest, MusicDipsUnderVoiceLines) {
  const std::string line = "sounds/voice/round 1";
  const float length = engine::AudioClip::Load(line).length();
  ASSERT_GT(length, 0.5f);
  const float depth = std::pow(10.f, MusicDuck::kDepthDb / 20.f);
  sm_->PlayBgm(kMenu, false);
  Frames(2);
  ASSERT_NE(device_->music(), nullptr);
  EXPECT_FLOAT_EQ(device_->music()->volume, kVolBgm);

  sm_->PlaySfx(kHover);  // an effect is not a voice line
  Frames(10);
  EXPECT_FLOAT_EQ(device_->music()->volume, kVolBgm);

  sm_->PlaySfx(line);
  // Down within the attack (and a frame), held while the line sounds.
  Seconds(MusicDuck::kAttack + 0.02f);
  EXPECT_NEAR(device_->music()->volume, kVolBgm * depth, 1e-4);
  EXPECT_FLOAT_EQ(sm_->GetVolumeBGM(), kVolBgm);
  // A second line before the first ends keeps the music down until it ends.
  Seconds(length - 0.3f);
  sm_->PlaySfx(line);
  Seconds(length - 0.1f);
  EXPECT_NEAR(device_->music()->volume, kVolBgm * depth, 1e-4);
  // Then back up: halfway in dB halfway through the release, whole after it.
  Seconds(0.1f + MusicDuck::kRelease / 2);
  float half = kVolBgm * std::pow(10.f, MusicDuck::kDepthDb / 40.f);
  EXPECT_NEAR(device_->music()->volume, half, 0.03f);
  Seconds(MusicDuck::kRelease / 2 + 0.05f);
  EXPECT_FLOAT_EQ(device_->music()->volume, kVolBgm);

  // The settings still move the music while it is down, and the dip holds.
  sm_->PlaySfx(line);
  Seconds(0.2f);
  sm_->SetVolumeBgm(0.3f);
  EXPECT_NEAR(device_->music()->volume, 0.3f * depth, 1e-4);

  // A line with the effects muted is not heard, so nothing dips for it.
  Seconds(length + 1);
  sm_->muteSfx = true;
  sm_->PlaySfx(line);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(device_->music()->volume, 0.3f);
}

// The dip on its own, frame by frame: even steps in dB, never past its depth.
TEST(MusicDuckTest, EnvelopeMovesInEvenDbSteps) {
  MusicDuck duck;
  EXPECT_FLOAT_EQ(duck.Gain(0), 1.f);
  duck.Voice(1.f, 1.f);
  EXPECT_NEAR(20.f * std::log10(duck.Gain(1.f + MusicDuck::kAttack / 2)), MusicDuck::kDepthDb / 2, 0.01f);
  EXPECT_NEAR(20.f * std::log10(duck.Gain(1.5f)), MusicDuck::kDepthDb, 1e-4);
  EXPECT_TRUE(duck.Ducking(1.99f));
  EXPECT_NEAR(20.f * std::log10(duck.Gain(2.f + MusicDuck::kRelease / 4)), MusicDuck::kDepthDb * 3 / 4, 0.01f);
  EXPECT_FLOAT_EQ(duck.Gain(2.f + MusicDuck::kRelease), 1.f);
  EXPECT_FLOAT_EQ(duck.Gain(10.f), 1.f);
}

// Suites that run the game without any audio system see the same music state.
class SoundManagerWithoutAudioTest : public testing_support::GameTest {};

TEST_F(SoundManagerWithoutAudioTest, KeepsTheSameState) {
  auto& sm = rt_.CreateObject("SoundManager")->AddComponent<SoundManager>();
  sm.PlayBgm(kMenu, false);
  sm.PlayBgm(kCharSelect, false);
  Frames(70);
  EXPECT_EQ(sm.bgmClip(), kCharSelect);
  EXPECT_TRUE(sm.bgmPlaying());
  EXPECT_FLOAT_EQ(sm.GetVolumeBGM(), 1.f);  // no save record: full volume
  sm.FadeOutBgm(0.5f);
  Frames(40);
  EXPECT_FLOAT_EQ(sm.GetVolumeBGM(), 0.f);
  sm.PlaySfx(kHover);
  EXPECT_EQ(sm.sfxSource->oneShotCount(), 1);
}

// Every clip field and the voice lines are the ones the sound list gives them.
TEST_F(SoundManagerTest, ClipsAreTheSoundListsEntries) {
  std::ifstream in(std::string(TB_SOURCE_ASSETS) + "/sounds/sound_list.json");
  ASSERT_TRUE(in);
  nlohmann::json list = nlohmann::json::parse(in);
  const std::map<std::string, const std::string*> fields = {
      {"bgmMenu", &sm_->bgmMenu},         {"bgmCharSelect", &sm_->bgmCharSelect},
      {"bgmStoryEpilogue", &sm_->bgmStoryEpilogue}, {"bgmStoryPrologue", &sm_->bgmStoryPrologue},
      {"sfxReady", &sm_->sfxReady},       {"sfxHover", &sm_->sfxHover},
      {"sfxConfirm", &sm_->sfxConfirm},   {"sfxBack", &sm_->sfxBack},
      {"sfxVersus", &sm_->sfxVersus},     {"sfxUltraReady", &sm_->sfxUltraReady},
      {"nextOpponent", &sm_->nextOpponent}, {"sfxCoin", &sm_->sfxCoin}};
  size_t listed = 0;
  for (const auto& [key, clip] : list.at("fields").items()) {
    if (key.rfind("SoundManager.", 0) != 0) continue;
    ++listed;
    auto it = fields.find(key.substr(13));
    ASSERT_NE(it, fields.end()) << key;
    EXPECT_EQ(*it->second, clip.get<std::string>()) << key;
  }
  EXPECT_EQ(listed, fields.size());
  EXPECT_EQ(sm_->sfxVoice, list.at("arrays").at("SoundManager.sfxVoice").get<std::vector<std::string>>());
  EXPECT_EQ(sm_->ClipPaths().size(), fields.size() + sm_->sfxVoice.size() + sm_->sfxChar.size());
}

}  // namespace
