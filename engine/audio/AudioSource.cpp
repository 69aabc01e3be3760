/*
 * Keeps an id and a timer for each voice a source starts, and passes starts, stops, pauses and
 * volume changes on to the backend when there is one. Whether a voice still sounds is worked out
 * from its timer and streamHolder, not asked of the backend, so a silent run keeps the same kind
 * of state. The sources share nextVoice and streamHolder, which is how a streamed start in one
 * ends the streamed voice of another.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Voice ids are unique for the whole run, so a stale id never reaches a
// voice that reused its channel.
uint64_t nextVoice = 1;
// The voice that has the music stream; any other streamed voice is over.
uint64_t streamHolder = 0;

AudioBackend* Backend() {
  Audio* audio = Audio::Current();
  return audio ? audio->backend() : nullptr;
}

}  // namespace

float AudioSource::Now() const { return gameObject().runtime().time().unscaledTime; }

// A streamed voice also ends when the stream moves on: if voice 5 holds it and voice 6 starts
// streamed, 5 is over however much time its timer has left.
bool AudioSource::Alive(const Voice& v) const {
  if (v.id == 0) return false;
  if (v.stream && streamHolder != v.id) return false;
  return !v.timer.Finished(Now());
}

bool AudioSource::StartVoice(Voice& v, const AudioClip& clip, bool stream, bool loops) {
  v = Voice();
  if (!clip) return false;
  uint64_t id = nextVoice++;
  if (AudioBackend* backend = Backend()) {
    VoiceStart start{id, clip, stream, loops, volume_ * gain_, gameObject().name};
    // A refused start leaves v empty with id 0 and streamHolder unchanged; the id it took is not
    // used again.
    if (!backend->Start(start)) return false;
  }
  v.id = id;
  v.stream = stream;
  v.timer = PlayTimer(Now(), clip.length(), loops);
  if (stream) streamHolder = id;
  return true;
}

void AudioSource::StopVoice(Voice& v) {
  if (Alive(v))
    if (AudioBackend* backend = Backend()) backend->Stop(v.id);
  v = Voice();
}

void AudioSource::PruneShots() {
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [this](const Voice& v) { return !Alive(v); }),
               shots_.end());
}

void AudioSource::Play(const AudioClip& clip, bool loops) {
  loop = loops;
  SetClip(clip);
  Play();
}

void AudioSource::Play() {
  // StartVoice overwrites main_, so without this stop the old voice's id would be lost while it
  // could still be sounding.
  StopVoice(main_);
  paused_ = false;
  StartVoice(main_, clip_, streamed, loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
  PruneShots();
  Voice v;
  if (StartVoice(v, clip, false, false)) shots_.push_back(v);
}

void AudioSource::Stop() {
  StopVoice(main_);
  for (Voice& v : shots_) StopVoice(v);
  shots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  PruneShots();
  AudioBackend* backend = Backend();
  float now = Now();
  auto pause = [&](Voice& v) {
    if (!Alive(v) || v.timer.paused()) return;
    if (backend) backend->Pause(v.id);
    v.timer.Pause(now);
  };
  pause(main_);
  for (Voice& v : shots_) pause(v);
  // Stays false when only one-shots were paused, since the flag describes the source's own clip.
  paused_ = Alive(main_);
}

void AudioSource::Resume() {
  PruneShots();
  AudioBackend* backend = Backend();
  float now = Now();
  auto resume = [&](Voice& v) {
    if (!Alive(v) || !v.timer.paused()) return;
    if (backend) backend->Resume(v.id);
    v.timer.Resume(now);
  };
  resume(main_);
  for (Voice& v : shots_) resume(v);
  paused_ = false;
}

void AudioSource::SetClip(const AudioClip& clip) {
  StopVoice(main_);
  paused_ = false;
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  ApplyVolume();
}

void AudioSource::SetGain(float gain) {
  gain = std::clamp(gain, 0.f, 1.f);
  if (gain == gain_) return;
  gain_ = gain;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  PruneShots();
  // StartVoice uses the same product, so new and running voices match: volume 0.5 with gain 0.4
  // gives 0.2.
  float v = volume_ * gain_;
  if (Alive(main_)) backend->SetVolume(main_.id, v);
  for (const Voice& shot : shots_) backend->SetVolume(shot.id, v);
}

bool AudioSource::isPlaying() const { return Alive(main_) && !main_.timer.paused(); }

int AudioSource::oneShotCount() const {
  return static_cast<int>(std::count_if(shots_.begin(), shots_.end(), [this](const Voice& v) { return Alive(v); }));
}

// Once the component is gone, nothing here holds the ids needed to stop its voices.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
