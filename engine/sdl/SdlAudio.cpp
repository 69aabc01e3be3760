#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
// About 23 ms at 44.1 kHz: short enough for hits to land on their frame.
constexpr int kBufferFrames = 1024;

float Gain(float v) { return std::clamp(v, 0.f, 1.f); }

// Each effect channel's samples go to the float mix instead of the mixer's
// 16-bit sum, which saturates; the mixer then adds silence.
void SDLCALL TakeChannel(int channel, void* stream, int len, void* bus) {
  static_cast<MixBus*>(bus)->AddChannel(channel, static_cast<const int16_t*>(stream), len / 4);
  std::memset(stream, 0, static_cast<size_t>(len));
}

// Last in each block: the stream holds the music alone by now.
void SDLCALL FinishMix(void* bus, Uint8* stream, int len) {
  static_cast<MixBus*>(bus)->Finish(reinterpret_cast<int16_t*>(stream), len / 4);
}

// One line at the end of a run: how hard the mix was driven and how often
// the limiter had to step in.
void LogMix(const MixStats& st) {
  if (st.frames == 0) return;
  auto db = [](float v) { return v > 0 ? 20 * std::log10(v) : -120.f; };
  char line[200];
  std::snprintf(line, sizeof line,
                "sound: %.0f s mixed, peak %.1f dBFS before the limiter and %.1f after, "
                "%.2f %% of frames limited (at most %.1f dB), %llu samples at full scale",
                static_cast<double>(st.frames) / kRate, db(st.peakIn), db(st.peakOut),
                100.0 * static_cast<double>(st.limitedFrames) / static_cast<double>(st.frames),
                static_cast<double>(st.deepestDb), static_cast<unsigned long long>(st.fullScale));
  // A diagnostic, not a problem: the log file only, so a normal start stays quiet.
  LogDiagnostic(line);
}

void SilentAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints its own lines to standard error while SDL probes for
// a device (nine of them on a machine without a sound card) before SDL
// reports the failure, which the game logs once. SDL loads the library by
// name at run time; loaded here first, it is the same library, so its error
// handler is ours. Without ALSA there is nothing to silence.
void QuietAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set) set(&SilentAlsa);
  // Kept loaded: SDL and the handler use it until the process ends.
}

}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  // Decoders load on first use too; asking early only logs what is missing.
  int want = MIX_INIT_OGG | MIX_INIT_MID;
  if ((Mix_Init(want) & want) != want) Log(std::string("sound: some decoders are missing: ") + Mix_GetError());
  // Exactly 16-bit stereo, which the mix bus works in; SDL converts for the
  // device when it wants something else.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    error = std::string("cannot open the sound device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kAudioChannels);
  std::shared_ptr<SdlAudio> audio(new SdlAudio());
  audio->open_ = true;
  audio->bus_ = std::make_unique<MixBus>(kRate);
  Mix_VolumeMusic(MIX_MAX_VOLUME);
  Mix_SetPostMix(FinishMix, audio->bus_.get());
  return audio;
}

SdlAudio::~SdlAudio() { Shutdown(); }

void SdlAudio::Shutdown() {
  if (!open_) return;
  open_ = false;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_SetPostMix(nullptr, nullptr);
  LogMix(bus_->stats());
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  musicFile_.clear();
  for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::ChannelOf(uint64_t id) const {
  for (int ch = 0; ch < kAudioChannels; ++ch)
    if (channelVoice_[ch] == id && Mix_Playing(ch)) return ch;
  return -1;
}

bool SdlAudio::IsStream(uint64_t id) const { return id != 0 && id == streamVoice_ && Mix_PlayingMusic(); }

bool SdlAudio::IsSounding(uint64_t id) const { return open_ && (IsStream(id) || ChannelOf(id) >= 0); }

bool SdlAudio::Start(const VoiceStart& voice) {
  if (!open_ || !voice.clip) return false;
  return voice.streamed ? StartStream(voice) : StartChunk(voice);
}

bool SdlAudio::StartStream(const VoiceStart& voice) {
  Mix_HaltMusic();
  streamVoice_ = 0;
  if (musicFile_ != voice.clip.file()) {
    // Only the track on the stream stays open: tracks are read as they play.
    if (music_) Mix_FreeMusic(music_);
    musicFile_.clear();
    music_ = Mix_LoadMUS(voice.clip.file().c_str());
    if (!music_) {
      Log("sound: cannot load " + voice.clip.path() + ": " + Mix_GetError());
      return false;
    }
    musicFile_ = voice.clip.file();
  }
  bus_->SetMusicGain(Gain(voice.volume), true);
  if (Mix_PlayMusic(music_, voice.loop ? -1 : 1) != 0) {
    Log("sound: cannot play " + voice.clip.path() + ": " + Mix_GetError());
    return false;
  }
  streamVoice_ = voice.id;
  return true;
}

size_t SdlAudio::chunkBytes() const {
  size_t bytes = 0;
  for (const auto& [file, chunk] : chunks_)
    if (chunk) bytes += chunk->alen;
  return bytes;
}

bool SdlAudio::StartChunk(const VoiceStart& voice) {
  auto it = chunks_.find(voice.clip.file());
  if (it == chunks_.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(voice.clip.file().c_str());
    if (!chunk) {
      // Logged once: the failure is kept so the file is not decoded again.
      Log("sound: cannot load " + voice.clip.path() + ": " + Mix_GetError());
    }
    it = chunks_.emplace(voice.clip.file(), chunk).first;
  }
  if (!it->second) return false;
  // A free channel, found here rather than by the mixer so that its volume
  // is set before the first sample plays.
  int ch = 0;
  while (ch < kAudioChannels && Mix_Playing(ch)) ++ch;
  if (ch == kAudioChannels) return false;
  // Volumes are the mix bus's; the mixer's own stays at its maximum. A
  // channel loses its effects each time it stops, so it is taken anew.
  Mix_Volume(ch, MIX_MAX_VOLUME);
  Mix_UnregisterAllEffects(ch);
  if (!Mix_RegisterEffect(ch, TakeChannel, nullptr, bus_.get())) {
    Log(std::string("sound: cannot route a channel to the mix: ") + Mix_GetError());
    return false;
  }
  bus_->SetChannelGain(ch, Gain(voice.volume), true);
  if (Mix_PlayChannel(ch, it->second, voice.loop ? -1 : 0) < 0) return false;
  channelVoice_[ch] = voice.id;
  return true;
}

template <class OnStream, class OnChannel>
void SdlAudio::Control(uint64_t id, OnStream onStream, OnChannel onChannel) {
  if (!open_) return;
  if (IsStream(id))
    onStream();
  else if (int ch = ChannelOf(id); ch >= 0)
    onChannel(ch);
}

void SdlAudio::Stop(uint64_t id) {
  Control(
      id,
      [this] {
        Mix_HaltMusic();
        streamVoice_ = 0;
      },
      [](int ch) { Mix_HaltChannel(ch); });
}

void SdlAudio::Pause(uint64_t id) {
  Control(id, [] { Mix_PauseMusic(); }, [](int ch) { Mix_Pause(ch); });
}

void SdlAudio::Resume(uint64_t id) {
  Control(id, [] { Mix_ResumeMusic(); }, [](int ch) { Mix_Resume(ch); });
}

void SdlAudio::SetVolume(uint64_t id, float volume) {
  float v = Gain(volume);
  Control(id, [this, v] { bus_->SetMusicGain(v, false); }, [this, v](int ch) { bus_->SetChannelGain(ch, v, false); });
}

MixStats SdlAudio::mixStats() const { return bus_ ? bus_->stats() : MixStats(); }

}  // namespace engine
