#pragma once
// What a tween drives: reads its start value when the tween starts, then
// applies eased progress. One kind per property (position, colour, value...).

namespace engine {

class GameObject;

class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  // Called once when the tween starts (after its delay); `target` is alive, or
  // nullptr for a tween without one.
  virtual void Begin(GameObject* target, bool relative) = 0;
  // `k` is eased progress: 0 at the start value, 1 at the end value (back and
  // elastic curves go beyond).
  virtual void Apply(GameObject* target, float k) = 0;
};

}  // namespace engine
