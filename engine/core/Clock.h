#pragma once

namespace engine {

// Which clock deferred work and tweens follow: game time obeys the time
// scale, real time does not.
enum class Clock { Game, Real };

}  // namespace engine
