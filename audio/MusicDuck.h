#pragma once
// The music dips under the announcer and the fighters' voice lines and comes
// back after them, so that a line is heard over the loudest track: down by
// kDepthDb in kAttack seconds when a line starts, back up over kRelease
// seconds once the last line has ended. Time is real time: the lines play
// on at their own pace whatever the match's time scale.

namespace tumbleberry {

class MusicDuck {
 public:
  static constexpr float kDepthDb = -8.f;
  static constexpr float kAttack = 0.06f;
  static constexpr float kRelease = 0.45f;

  // A line of `length` seconds starts at `now`.
  void Voice(float now, float length);
  // The music's gain at `now` (0..1), moving toward the depth while a line
  // sounds and back to 1 after it; times must not go backwards.
  float Gain(float now);
  // A line is sounding at `now`.
  bool Ducking(float now) const { return now < until_; }

 private:
  float until_ = -1;  // when the last line ends
  float db_ = 0;      // the dip now, kDepthDb..0
  float last_ = 0;    // the time of the last Gain
};

}  // namespace tumbleberry
