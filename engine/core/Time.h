#pragma once
// The two clocks of the game. Game time follows the time scale; real time
// does not. Read through the static accessors; the Runtime advances them.

namespace engine {

// The state behind Time; owned by the Runtime.
struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float time = 0;
  float unscaledTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  bool inFixedStep = false;
  float fixedAccumulator = 0;
  float fixedTime = 0;
};

class Time {
 public:
  // Seconds of game time this frame (the fixed step inside FixedUpdate).
  // Inline: animators, particles and trails ask thousands of times a second of play.
  static float deltaTime() { return state_->inFixedStep ? fixedDeltaTime : state_->deltaTime; }
  // Seconds of real time this frame, whatever the time scale.
  static float unscaledDeltaTime() { return state_->unscaledDeltaTime; }
  // Game seconds since the run started (at the current fixed step inside FixedUpdate).
  static float time() { return state_->inFixedStep ? state_->fixedTime : state_->time; }
  // Real seconds since the run started.
  static float unscaledTime() { return state_->unscaledTime; }
  // Multiplier of game time; 0 stops game time, fixed steps and game-time tweens.
  static float timeScale() { return state_->timeScale; }
  static void SetTimeScale(float scale) { state_->timeScale = scale < 0 ? 0 : scale; }
  // Length of one physics step in game seconds.
  static constexpr float fixedDeltaTime = 0.02f;
  // Rendered frames since the run started.
  static long frameCount() { return state_->frameCount; }
  // True while the runtime is inside a fixed step.
  static bool inFixedStep() { return state_->inFixedStep; }
  // Reading for a given clock.
  static float Now(bool realTime) { return realTime ? unscaledTime() : time(); }

 private:
  friend class Runtime;
  // The current runtime's clocks, set when a runtime is made current.
  static inline TimeState* state_ = nullptr;
};

}  // namespace engine
