#pragma once
// A pooled effect handed out by VfxManager. Free while `isActive` is false;
// the caller places it and calls Begin, and the effect (or its animation)
// calls End, which frees it again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class SpriteRenderer;
}

namespace tumbleberry {

class VfxManager;

class Vfx : public engine::Component {
 public:
  // True from Begin to End (set through MarkActive, which tells the pool).
  bool isActive = false;
  // The effect's picture; may be nullptr (particle effects).
  engine::SpriteRenderer* sr = nullptr;

  // Runs Init once the object's components exist (templates add the sprite first).
  void Awake() override { Init(); }

  // Once, when the object is made: fetches the renderer.
  virtual void Init();
  // Starts the effect: active, picture on.
  virtual void Begin();
  // Frees the effect: picture off, back to the origin, no rotation, scale (1, 1, 0).
  virtual void End();

  // What some kinds of effect add; the match asks any effect through these,
  // and a kind without the step ignores it.
  // Chooses the picture by index, before Begin shows it.
  virtual void SetSprite(int /*idx*/) {}
  // Sends a trigger to the effect's animation.
  virtual void SetTrigger(const std::string& /*trigger*/) {}
  // Fades out, then frees itself.
  virtual void DelayedEnd() {}

  // Called by the pool that made it: slot `index` of pool `id` of `manager`.
  void JoinPool(VfxManager& manager, int id, size_t index);

 protected:
  // Back to the origin, no rotation, scale (1, 1, 0).
  void ResetTransform();
  // Sets isActive; a free effect tells its pool, which looks from there next.
  void MarkActive(bool on);

 private:
  engine::Ref<VfxManager> pool_;
  int poolId_ = -1;
  size_t poolIndex_ = 0;
};

}  // namespace tumbleberry
