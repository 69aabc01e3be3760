#pragma once
// The tween library: makes tweens on objects and values and runs them on one
// of the two clocks. Owned by the Runtime (Runtime::tweens()); main thread only.
//
// Makers take the target first and the duration in seconds; `to` is the end
// value and the start is read when the tween starts (after its delay). A tween
// made during a frame starts counting in the next frame's advance. A tween
// whose target is destroyed is dropped without running its callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenSequence.h"

namespace engine {

class GameObject;
class TweenState;
class TweenTrack;

class Tweens {
 public:
  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Clock of the tweens made from now on (game time until told otherwise).
  void SetDefaultClock(Clock clock) { defaultClock_ = clock; }
  Clock defaultClock() const { return defaultClock_; }
  // Ease of the tweens made from now on (OutQuad until told otherwise);
  // shakes and punches always start linear.
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease defaultEase() const { return defaultEase_; }

  // World position (world units); the X/Y/Z forms drive one axis only.
  Tween Move(GameObject* target, Vec3 to, float duration);
  Tween MoveX(GameObject* target, float to, float duration);
  Tween MoveY(GameObject* target, float to, float duration);
  Tween MoveZ(GameObject* target, float to, float duration);
  // Position relative to the parent.
  Tween LocalMove(GameObject* target, Vec3 to, float duration);
  Tween LocalMoveX(GameObject* target, float to, float duration);
  Tween LocalMoveY(GameObject* target, float to, float duration);
  // Local scale.
  Tween Scale(GameObject* target, Vec3 to, float duration);
  Tween Scale(GameObject* target, float to, float duration);
  Tween ScaleX(GameObject* target, float to, float duration);
  Tween ScaleY(GameObject* target, float to, float duration);
  // World rotation in degrees, counter-clockwise; no wrapping, so 360 spins once.
  Tween Rotate(GameObject* target, float degrees, float duration);
  // Alpha, or the whole colour, of the target's first Tintable component (a
  // target without one just runs its time and callbacks).
  Tween Fade(GameObject* target, float alpha, float duration);
  Tween Color(GameObject* target, engine::Color to, float duration);
  // Wobbles the local position (or scale) around its start and returns to it:
  // about `vibrato` turns per second, each up to `strength` per axis, the
  // direction changing by 180 +/- `randomness` degrees; fading out if asked.
  Tween ShakePosition(GameObject* target, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
  Tween ShakeScale(GameObject* target, float duration, Vec3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
  // Springs the local scale out by `punch` and back, overshooting by
  // `elasticity` (0..1) of each swing, ending on the start scale.
  Tween PunchScale(GameObject* target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // A value from `from` to `to`, handed to `setter` on every update. With a
  // target it is dropped, paused and killed with it.
  Tween Float(float from, float to, float duration, std::function<void(float)> setter,
              GameObject* target = nullptr);
  // An empty timeline to fill with Append/Join/Insert; itself a tween.
  TweenSequence Sequence();

  // Controls over the free tweens (not those inside sequences) tied to
  // `target`; each returns how many it touched.
  int Kill(GameObject* target, bool complete = false);
  int Pause(GameObject* target);
  int Play(GameObject* target);
  // Kills every tween given this id (SetId).
  int Kill(const std::string& id, bool complete = false);
  // Kills every tween, without callbacks.
  void KillAll();
  // Pauses the running tweens of one clock for which `filter` (given the
  // target, nullptr when none) says yes, and returns them so exactly those
  // can be resumed with PlayAll.
  std::vector<Tween> PauseAll(Clock family, const std::function<bool(GameObject* target)>& filter = {});
  void PlayAll(const std::vector<Tween>& tweens);
  // True while a free tween tied to `target` is alive.
  bool IsTweening(const GameObject* target) const;
  // Free tweens alive (sequences count once).
  size_t activeCount() const;

  // Advances every running tween: game-time ones by gameDt, real-time ones by
  // realDt (seconds). Called once per frame by the runtime.
  void Advance(float gameDt, float realDt);
  // Drops the tweens whose target is this object, without callbacks.
  void OnObjectDestroyed(const GameObject& obj);
  // Drops every tween (runtime teardown).
  void Clear();

 private:
  friend class TweenSequence;
  std::shared_ptr<TweenState> Add(GameObject* target, float duration, std::unique_ptr<TweenTrack> track);
  Tween Axis(GameObject* target, Vec3 to, float duration, bool local, int axis);
  Tween Wobble(GameObject* target, float duration, bool scale, std::vector<Vec3> offsets);
  // Takes `child` out of the free list: a sequence drives it from now on.
  void Adopt(const std::shared_ptr<TweenState>& child);
  // `fn` on each alive free tween that `match` picks, in list order; returns
  // how many. `runsCallbacks`: fn may run game code (completing a tween).
  template <class Match, class Fn>
  int ForEachAlive(bool runsCallbacks, Match match, Fn fn);
  template <class Fn>
  int ForTarget(const GameObject* target, bool runsCallbacks, Fn fn);

  std::vector<std::shared_ptr<TweenState>> tweens_;
  // Advance's snapshot, reused. Plain pointers: the list keeps them alive, and
  // what a callback clears from it during the walk waits in `retired_` (a
  // tween's state is owned by the list alone; its handles are weak).
  std::vector<TweenState*> walk_;
  std::vector<std::shared_ptr<TweenState>> retired_;
  bool advancing_ = false;
  // Empties the list, keeping the states alive until the walk is over.
  void Retire();
  Clock defaultClock_ = Clock::Game;
  Ease defaultEase_ = Ease::OutQuad;
  uint64_t pass_ = 0;  // advances done so far
};

}  // namespace engine
