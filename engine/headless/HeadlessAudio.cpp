/*
 * Keeps the voices a device would be playing and logs the requests that changed something.
 * Requests first drop finished voices through Prune, so a late Stop or Pause finds nothing and
 * leaves no event. The streamed voice, when present, stays at the front of live_; Start keeps that
 * order and music() relies on it.
 */
#include "engine/headless/HeadlessAudio.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Without a runtime the clock stands at 0.
float Now() { return Runtime::HasCurrent() ? Time::unscaledTime() : 0.f; }

}  // namespace

void HeadlessAudio::Prune() {
  float now = Now();
  live_.erase(std::remove_if(live_.begin(), live_.end(), [now](const Live& l) { return l.timer.Finished(now); }),
              live_.end());
}

// The pointer aims into live_ and holds only until the vector next changes.
HeadlessAudio::Live* HeadlessAudio::Find(uint64_t id) {
  Prune();
  for (Live& l : live_)
    if (l.voice.id == id) return &l;
  return nullptr;
}

void HeadlessAudio::Record(AudioEvent::Kind kind, const HeadlessVoice& v) {
  if (events_.size() >= kMaxEvents) events_.pop_front();
  events_.push_back({kind, Now(), v.id, v.source, v.clip, v.streamed, v.loop, v.volume});
}

bool HeadlessAudio::Start(const VoiceStart& start) {
  Prune();
  bool hasStream = !live_.empty() && live_.front().voice.streamed;
  if (start.streamed) {
    // The stream holds one track: a new one silently replaces the old.
    if (hasStream) live_.erase(live_.begin());
  } else if (static_cast<int>(live_.size()) - (hasStream ? 1 : 0) >= kAudioChannels) {
    // The stream uses up no channel: live_ may hold kAudioChannels other voices besides it. A
    // refused start leaves no event.
    return false;
  }
  Live l;
  l.voice = {start.id, std::string(start.source), start.clip.path(), start.streamed, start.loop, start.volume, false};
  l.timer = PlayTimer(Now(), start.clip.length(), start.loop);
  Record(AudioEvent::Kind::Play, l.voice);
  if (start.streamed)
    live_.insert(live_.begin(), std::move(l));
  else
    live_.push_back(std::move(l));
  return true;
}

void HeadlessAudio::Stop(uint64_t id) {
  Live* l = Find(id);
  if (!l) return;
  // Logged before the erase, after which `l` no longer points to this voice.
  Record(AudioEvent::Kind::Stop, l->voice);
  live_.erase(live_.begin() + (l - live_.data()));
}

void HeadlessAudio::Pause(uint64_t id) {
  Live* l = Find(id);
  // A repeated pause is ignored, so the timer is paused once and the log gets one event.
  if (!l || l->voice.paused) return;
  l->voice.paused = true;
  l->timer.Pause(Now());
  Record(AudioEvent::Kind::Pause, l->voice);
}

void HeadlessAudio::Resume(uint64_t id) {
  Live* l = Find(id);
  if (!l || !l->voice.paused) return;
  l->voice.paused = false;
  l->timer.Resume(Now());
  Record(AudioEvent::Kind::Resume, l->voice);
}

void HeadlessAudio::SetVolume(uint64_t id, float volume) {
  Live* l = Find(id);
  if (!l || l->voice.volume == volume) return;
  l->voice.volume = volume;
  Record(AudioEvent::Kind::Volume, l->voice);
}

void HeadlessAudio::Update() { Prune(); }

std::vector<HeadlessVoice> HeadlessAudio::Voices() const {
  float now = Now();
  std::vector<HeadlessVoice> out;
  // A const method cannot prune, so finished voices are filtered out by the same test.
  for (const Live& l : live_)
    if (!l.timer.Finished(now)) out.push_back(l.voice);
  return out;
}

const HeadlessVoice* HeadlessAudio::music() const {
  if (live_.empty() || !live_.front().voice.streamed || live_.front().timer.Finished(Now())) return nullptr;
  return &live_.front().voice;
}

}  // namespace engine
