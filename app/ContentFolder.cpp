/*
 * Builds a short list of candidate folders and takes the first that holds the game-data file.
 * Every folder looked at is recorded, so a failed search can be explained by NoContentMessage.
 * File system queries use the error_code forms: a folder that cannot be examined counts as
 * unsuitable and the search moves on.
 */
#include "app/ContentFolder.h"

#include <filesystem>
#include <system_error>

namespace tumbleberry {
namespace fs = std::filesystem;
namespace {

bool HoldsContent(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / "GameData" / "game_data.json", ec);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // equivalent compares the folders on disk, so a link or another spelling of the same path still
  // matches; an error gives false.
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

}  // namespace

ContentSearch FindContentFolder(const std::string& flag, const std::string& binaryDir, const std::string& buildDir,
                                const std::string& sourceAssets) {
  ContentSearch search;
  std::vector<fs::path> candidates;
  if (!flag.empty()) {
    candidates.push_back(flag);
  } else {
    if (!binaryDir.empty()) {
      candidates.push_back(fs::path(binaryDir) / "assets");
      // For a binary in /usr/bin this becomes /usr/share/tumbleberry. The ".." is removed from the
      // text only, without following links.
      candidates.push_back((fs::path(binaryDir) / ".." / "share" / "tumbleberry").lexically_normal());
    }
    // The source tree is only for a build run where it was built: a copied or
    // installed binary must never quietly read a developer's checkout.
    if (SameFolder(binaryDir, buildDir)) candidates.push_back(sourceAssets);
  }
  for (const fs::path& c : candidates) {
    search.tried.push_back(c.string());
    if (HoldsContent(c)) {
      search.folder = c.string();
      break;
    }
  }
  return search;
}

std::string RunningBinaryDir() {
  std::error_code ec;
  // A Linux path: where it cannot be read the result is empty, and FindContentFolder then has no
  // candidates unless a flag is given.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

std::string NoContentMessage(const ContentSearch& search) {
  std::string line = "no game content found (GameData/game_data.json) in";
  for (size_t i = 0; i < search.tried.size(); ++i) line += (i ? ", " : " ") + search.tried[i];
  if (search.tried.empty()) line += " any folder";
  return line;
}

}  // namespace tumbleberry
