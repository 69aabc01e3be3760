#pragma once
// A 32-bit digest of the match as it stands after a fixed step: every body
// in the world (position, rotation, velocity), the teams' hit points and
// rounds, the fighters' rage and the round clock. Two runs of a match that
// agree on it step after step are the same match; the first step where it
// differs is where they part.
#include <cstdint>

namespace engine {
class Runtime;
}

namespace tumbleberry {

class MatchHash {
 public:
  static uint32_t Of(const engine::Runtime& rt);
};

}  // namespace tumbleberry
