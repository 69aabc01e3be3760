#pragma once
// Plays one animation set of the art manifest on the engine::Image of its
// object, the way engine::Animator does for sprites: HUD bursts, the rage
// flames and the touch ultra button animate on the screen canvas.
#include <string>

#include "engine/core/Component.h"

namespace tumbleberry {

class UiAnimator : public engine::Component {
 public:
  // Manifest set and the state to play; empty state: the set's default.
  std::string set;
  std::string state;
  // A one-shot state hides its image after the last frame (break and burst effects).
  bool hideWhenDone = false;
  // Keeps playing while the game is paused.
  bool useUnscaledTime = true;

  // Starts `state` of the set from its first frame and shows the image again.
  void Play(const std::string& _state = {});
  // Plays the state the set maps `trigger` to (or a state of that name), as
  // engine::Animator does; an unknown trigger changes nothing.
  void SetTrigger(const std::string& trigger);
  int frameIndex() const { return frame_; }
  bool finished() const { return finished_; }

  void Start() override;
  // Restarts when the object comes back after being hidden, so a burst
  // shown again plays again.
  void Update() override;
  // Advances by `dt` seconds; Update passes the frame time.
  void Advance(float dt);

 private:
  void ShowFrame();
  float time_ = 0;
  int frame_ = 0;
  bool finished_ = false;
  long lastFrame_ = -2;
};

}  // namespace tumbleberry
