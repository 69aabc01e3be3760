#pragma once
// Plays the frame sequences of one animation set of the art manifest on the
// SpriteRenderer of its object. Triggers jump to their state from any state;
// a one-shot state calls onEvent once its last frame has been shown.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

struct AnimationSet;
struct AnimationState;

class Animator : public Component {
 public:
  ~Animator() override;
  // Art came or went (a drawing system made, removed or given new art):
  // every animator asleep for want of a state to play looks again.
  static void WakeForNewArt();

  // Uses the manifest's set `setName` and starts its default state. May be
  // called at any time; an unknown set leaves the animator idle.
  void SetController(const std::string& setName);
  const std::string& controller() const { return setName_; }

  // Moves to the trigger's state (or a state of that name) and starts it over.
  // Unknown triggers are ignored.
  void SetTrigger(const std::string& trigger);
  // Starts `state`. normalizedTime in [0, 1) starts it part-way through; a
  // negative value starts it at 0 unless it is already the current state.
  void Play(const std::string& state, float normalizedTime = -1);

  // Parameters for game code to keep beside the animation; they do not drive transitions.
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  void SetInteger(const std::string& name, int v) { ints_[name] = v; }
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;

  // Name of the state playing, empty before any.
  const std::string& currentState() const { return state_; }
  bool IsInState(const std::string& state) const { return state_ == state; }
  // Progress through the current state: 0 at its start, 1 at its end (past 1 while a loop repeats).
  float normalizedTime() const;
  int frameIndex() const { return frame_; }

  float speed = 1;
  bool useUnscaledTime = false;  // keep animating while the game is paused
  // Called with the state's name when a non-looping state has shown its last frame.
  std::function<void(const std::string& state)> onEvent;

  void Start() override;
  void Update() override;
  // Advances by `dt` seconds (Update passes the frame time). Out of line, so
  // that Update's check for nothing to play stays a handful of instructions.
  [[gnu::noinline]] void Advance(float dt);

 private:
  // Back into the frame's walk after sleeping for want of a state.
  void Wake();
  const AnimationSet* set() const;
  const AnimationState* current() const;
  void ShowFrame(const AnimationState& st);

  std::string setName_;
  std::string state_;
  // The state found for setName_ and state_ (or that there is none, as in a
  // run without art), while the catalogue it was looked up in is unchanged:
  // looked up by name every frame, it cost more than the rest of a frame's work.
  mutable const AnimationState* found_ = nullptr;
  mutable uint64_t foundGeneration_ = 0;
  mutable bool foundValid_ = false;
  float time_ = 0;
  int frame_ = 0;
  bool eventSent_ = false;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
