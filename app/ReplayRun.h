#pragma once
// `tumbleberry replay FILE`: plays a recorded match again, headless (as fast
// as it goes) or in a window, checking the match hash at every fixed step.
#include <iostream>
#include <ostream>
#include <string>

namespace tumbleberry {

struct ReplayOptions {
  std::string file;
  bool window = false;
  bool windowed = false;  // a window, not full screen
};

// Exit statuses of the command.
inline constexpr int kReplaySame = 0;
inline constexpr int kReplayDiffers = 1;
inline constexpr int kReplayUnreadable = 2;
inline constexpr int kReplayOtherVersion = 3;

// Plays the replay; on success writes the match line of `sim --json` to `out`.
int RunReplay(const ReplayOptions& o, std::ostream& out = std::cout, std::ostream& err = std::cerr);

}  // namespace tumbleberry
