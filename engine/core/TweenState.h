#pragma once
// The state behind a Tween handle and its timeline: what a tween shows at a
// given local time, through its delay, its loops and, for a sequence, its
// children. Owned by Tweens (or by the sequence holding it); only the tween
// library touches it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenTrack.h"

namespace engine {

class TweenState {
 public:
  // A child of a sequence, placed at `at` seconds of the sequence's loop.
  struct Slot {
    std::shared_ptr<TweenState> tween;
    double at = 0;
    double length = 0;  // the child's delay and every loop of it
    double local = 0;   // the child's local time at its last render
    bool reached = false;
    bool done = false;
  };

  // --- what it plays (set by the makers and the handle)
  std::unique_ptr<TweenTrack> track;  // none for sequences and callbacks
  ObjectRef target;
  uint64_t targetId = 0;  // 0: not tied to an object
  std::string id;
  Clock clock = Clock::Game;
  double delay = 0;
  double duration = 0;  // one loop; for a sequence, its timeline
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // --- where it is
  double time = 0;    // seconds advanced, delay included (free tweens)
  double played = 0;  // seconds past the delay at the last render
  bool started = false;
  bool paused = false;
  bool killed = false;
  bool finished = false;
  bool nested = false;  // inside a sequence, which drives it
  std::weak_ptr<TweenState> parent;
  // Made during a frame: waits for the next Advance, so it never counts time
  // from before it existed.
  bool bornInFrame = false;
  uint64_t bornPass = 0;

  // --- sequence
  bool isSequence = false;
  std::vector<Slot> slots;
  double lastPlaced = 0;  // where the last appended or inserted child starts

  void SetTarget(GameObject* obj);
  // Not finished, not killed, and neither is the sequence holding it.
  bool Alive() const { return !killed && !finished && (!nested || AliveInSequence()); }
  bool Playing() const;
  // Tied to an object that has been destroyed (or marked for it).
  bool TargetLost() const;
  // Delay plus every loop, in seconds; infinite when endless.
  double Length() const;

  // Advances a free tween by `dt` seconds of its clock; finishes it (and runs
  // OnComplete) when it reaches its end.
  void Step(double dt);
  // Jumps a free tween to its end value, runs OnComplete and ends it.
  void CompleteNow();
  // Shows the tween as it is `local` seconds after it was made (delay included).
  void Render(double local);

  // Adds a child at `at`; the caller has checked the child may join.
  void Place(double at, const std::shared_ptr<TweenState>& child);
  // Marks every tween in this tree tied to `objectId` as killed.
  void KillTarget(uint64_t objectId);

  // Runs a stored callback; safe against the callback replacing itself.
  static void Fire(std::function<void()>& fn);

 private:
  // Progress along one loop, 0..1, with the yoyo direction applied.
  double LoopFraction(double w, int64_t* loop) const;
  void RenderSequence(double w);
  void MoveChildren(double from, double to);
  void RewindChildren();
  bool Muted() const { return muted_ || (nested && MutedBySequence()); }
  bool Forward(int64_t loop) const { return loopType == LoopType::Restart || loop % 2 == 0; }

  int64_t seqLoop_ = 0;
  double seqPos_ = 0;
  bool muted_ = false;
  // The parts of Alive and Muted that ask the sequence holding this tween;
  // the rest is inline, as every tween asks both several times a frame.
  bool AliveInSequence() const;
  bool MutedBySequence() const;
  std::vector<size_t> order_;  // slots by start time, then by insertion
};

}  // namespace engine
