#pragma once
// How far a clip has played, in real seconds, so that every backend (and a
// runtime with none) agrees on when a clip that does not loop has ended.

namespace engine {

class PlayTimer {
 public:
  PlayTimer() = default;
  // Started at `now` (real seconds) for a clip of `length` seconds; a length
  // of 0 means unknown, and such a clip only ends when it is stopped.
  PlayTimer(float now, float length, bool loop) : start_(now), length_(length), loop_(loop) {}

  void Pause(float now);
  void Resume(float now);
  bool paused() const { return paused_; }
  // Seconds played so far, pauses left out (loops not wrapped).
  float Played(float now) const;
  // A clip that does not loop has reached its end.
  bool Finished(float now) const { return !loop_ && length_ > 0 && Played(now) >= length_; }

 private:
  float start_ = 0;
  float length_ = 0;
  bool loop_ = false;
  bool paused_ = false;
  float pausedAt_ = 0;
};

}  // namespace engine
