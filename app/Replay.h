#pragma once
// One recorded match: what it needs to be played again exactly (its seed,
// the clocks and the set-up at its start, every frame's length and the
// people's input) and a hash of the match after every fixed step, to tell
// whether the game still plays it the same way.
//
// The file is text. Its first line names the format and its version, the
// second the game version that wrote it; its last line is a checksum of
// everything above it, so that a damaged or cut file is told apart from
// one that the game no longer plays the same.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace tumbleberry {

struct ReplayFighter {
  int side = 0;          // 0 purple, 1 yellow
  int device = -1;       // Controller id: -1 a computer player, 0 key1, 1 key2, 2-5 joy1-joy4, 9 arcade
  int charId = 0;
  int level = 1;         // of a computer player
  int playerNumber = 0;  // 0 for computer players
  std::string music = "ORIGINAL";
};

struct Replay {
  static constexpr int kFormat = 1;

  std::string gameVersion;
  uint64_t seed = 0;
  // Whether the match was the run's first scene, its managers not started
  // yet: they then start inside the match, on its random source.
  bool firstScene = false;
  engine::TimeState clocks;  // at the start of the match
  int mode = 0;              // as the set-up left it: a variant, -1 the attract match, -2 the bonus stage
  int planet = 0;
  int versusType = 0;
  int rounds = 2;
  int transition = 0;  // the transition type the match opened with
  bool arcade = false;
  int arcadeStage = -1;
  int arcadeRage = 0;
  bool attract = false;
  std::vector<ReplayFighter> fighters;
  std::string result;             // the match's line, as `sim --json` prints it
  std::vector<float> frameTimes;  // real seconds of every frame of the match
  std::string input;              // input-script lines; frame 1 is the match's first frame
  std::vector<uint32_t> hashes;   // after every fixed step of the match

  // The file's text, checksum line included.
  std::string Text() const;
};

enum class ReplayRead { Ok, OtherVersion, Damaged };

// Reads a replay file. Damaged: `problem` says what is wrong, without the
// file name. OtherVersion: `problem` names both versions.
ReplayRead ReadReplay(const std::string& path, const std::string& thisVersion, Replay& out, std::string& problem);
ReplayRead ParseReplay(const std::string& text, const std::string& thisVersion, Replay& out, std::string& problem);

// Writes through a temporary file in the same folder, flushed to the disk and
// renamed over `path`: a crash leaves the old file or the new one, never half.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace tumbleberry
