/*
 * Answers clock queries from the current runtime's TimeState, switching the game-time readings to
 * the fixed step's values while one is running.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
TimeState& State() { return Runtime::Current().time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::unscaledTime() { return State().unscaledTime; }
float Time::timeScale() { return State().timeScale; }
// A negative scale is stored as 0, so -1 stops game time instead of reversing it.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return State().frameCount; }
bool Time::inFixedStep() { return State().inFixedStep; }

}  // namespace engine
