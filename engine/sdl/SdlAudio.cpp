#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
// About 23 ms at 44.1 kHz: short enough for hits to land on their frame.
constexpr int kBufferFrames = 1024;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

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
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    error = std::string("cannot open the sound device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kAudioChannels);
  std::shared_ptr<SdlAudio> audio(new SdlAudio());
  audio->open_ = true;
  return audio;
}

SdlAudio::~SdlAudio() { Shutdown(); }

void SdlAudio::Shutdown() {
  if (!open_) return;
  open_ = false;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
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
  Mix_VolumeMusic(MixVolume(voice.volume));
  if (Mix_PlayMusic(music_, voice.loop ? -1 : 1) != 0) {
    Log("sound: cannot play " + voice.clip.path() + ": " + Mix_GetError());
    return false;
  }
  streamVoice_ = voice.id;
  return true;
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
  Mix_Volume(ch, MixVolume(voice.volume));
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
  int v = MixVolume(volume);
  Control(id, [v] { Mix_VolumeMusic(v); }, [v](int ch) { Mix_Volume(ch, v); });
}

}  // namespace engine
