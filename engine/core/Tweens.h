#pragma once
// Tweens of the two families (real time and game time).
// TODO(tweens): the full tween API lands with the tween library.

namespace engine {

class GameObject;

class Tweens {
 public:
  // Advances every running tween: game-time ones by gameDt, real-time ones by realDt.
  void Advance(float gameDt, float realDt);
  // Drops the tweens whose target is this object.
  void OnObjectDestroyed(const GameObject& obj);
  // Drops every tween.
  void Clear();
};

}  // namespace engine
