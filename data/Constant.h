#pragma once
// Screen and arena geometry, and the build flags copied from the game-data file.
#include <string>

namespace tumbleberry {

struct Constant {
  static constexpr float SCREENW = 48.f;
  static constexpr float SCREENH = 27.f;
  static constexpr float ARENAH = 23.2f;
  static constexpr float ARENAOFFSET = 3.8f;
  static constexpr float ARENAMIDY = -1.9f;

  static inline std::string VERSION;
  static inline bool DEBUGMODE = false;
  static inline bool CHEATMODE = false;
  static inline bool EXPOMODE = false;
  static inline bool DEMOMODE = false;
  // Kept for other target platforms; always forced off at start-up.
  static inline bool SWITCHMODE = false;
  static inline bool PSMODE = false;
};

}  // namespace tumbleberry
