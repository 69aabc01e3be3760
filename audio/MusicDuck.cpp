#include "audio/MusicDuck.h"

#include <algorithm>
#include <cmath>

namespace tumbleberry {

void MusicDuck::Voice(float now, float length) {
  // Gain() runs once a frame; a line may start between two frames.
  Gain(now);
  until_ = std::max(until_, now + std::max(length, 0.f));
}

float MusicDuck::Gain(float now) {
  float from = last_;
  last_ = std::max(now, last_);
  // Down while a line sounds, up after it, split where the last line ends:
  // even steps in dB, so the dip and the return each sound like one move.
  if (from < until_) {
    float downTo = std::min(now, until_);
    db_ = std::max(kDepthDb, db_ + kDepthDb / kAttack * std::max(downTo - from, 0.f));
    from = downTo;
  }
  if (from < now) db_ = std::min(0.f, db_ - kDepthDb / kRelease * (now - from));
  return db_ >= 0.f ? 1.f : std::pow(10.f, db_ / 20.f);
}

}  // namespace tumbleberry
