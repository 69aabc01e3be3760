#pragma once
// Where replays live in the data folder: the last match's replay, rewritten
// after every match, and the ones a player keeps under a name in the
// replays folder beside it.
#include <string>

#include "app/Replay.h"

namespace tumbleberry {

class ReplayShelf {
 public:
  static constexpr const char* kLastFile = "last.replay";
  static constexpr const char* kFolder = "replays";
  static constexpr const char* kExtension = ".replay";
  static constexpr size_t kMaxNameLength = 40;

  explicit ReplayShelf(std::string dataDir) : dataDir_(std::move(dataDir)) {}

  std::string LastPath() const;
  // Writes the last match's replay; false with `error` when it cannot.
  bool WriteLast(const Replay& replay, std::string& error) const;
  // Keeps a copy of the last replay under `name` in the replays folder, made
  // safe first; a name already taken gets a number ("name-2"). Returns the
  // path kept, or "" with `error`.
  std::string Keep(const std::string& name, std::string& error) const;

  // The file name a player's name becomes: ASCII letters and digits, with '-'
  // for every run of anything else (slashes, dots, spaces, other scripts),
  // no '-' at either end, at most kMaxNameLength characters, "replay" when
  // nothing is left. It can never name a folder or leave the replays folder.
  static std::string SafeName(const std::string& name);
  // The name the end menu keeps a replay under: who played whom, as
  // "ORLAN-MIPSY-vs-PELKA".
  static std::string MatchName(const Replay& replay);

 private:
  std::string dataDir_;
};

}  // namespace tumbleberry
