/*
 * Turns the data folder's path into replay paths and moves replay text between them. WriteLast
 * replaces one fixed file; Keep copies that file's text under a cleaned name, so it needs an
 * earlier WriteLast, in this run or a previous one.
 */
#include "app/ReplayShelf.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/GameData.h"

namespace tumbleberry {

namespace fs = std::filesystem;

std::string ReplayShelf::SafeName(const std::string& name) {
  std::string out;
  bool gap = false;
  for (unsigned char c : name) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!keep) {
      // Only noted here and written before the next kept character, so " a..b " becomes "a-b" with
      // no dash at either end.
      gap = !out.empty();
      continue;
    }
    // A pending gap needs room for both the dash and the character, so a cut name never ends on a
    // dash.
    if (out.size() + (gap ? 2 : 1) > kMaxNameLength) break;
    if (gap) out += '-';
    gap = false;
    out += static_cast<char>(c);
  }
  return out.empty() ? "replay" : out;
}

std::string ReplayShelf::MatchName(const Replay& replay) {
  std::string sides[2];
  const GameData* gd = GameData::instance;
  for (const ReplayFighter& f : replay.fighters) {
    std::string name = std::to_string(f.charId);
    // Without game data, or with an id outside its list, the number stands in for the name.
    if (gd && f.charId >= 0 && f.charId < static_cast<int>(gd->data.characters.size()))
      name = gd->data.characters[static_cast<size_t>(f.charId)].charName;
    std::string& side = sides[f.side == 0 ? 0 : 1];
    side += (side.empty() ? "" : "-") + name;
  }
  return sides[0] + "-vs-" + sides[1];
}

std::string ReplayShelf::LastPath() const { return (fs::path(dataDir_) / kLastFile).string(); }

bool ReplayShelf::WriteLast(const Replay& replay, std::string& error) const {
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  return WriteFileAtomically(LastPath(), replay.Text(), error);
}

std::string ReplayShelf::Keep(const std::string& name, std::string& error) const {
  std::ifstream in(LastPath(), std::ios::binary);
  if (!in) {
    error = "there is no replay to keep";
    return "";
  }
  std::ostringstream text;
  text << in.rdbuf();
  fs::path folder = fs::path(dataDir_) / kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::string stem = SafeName(name);
  fs::path path = folder / (stem + kExtension);
  // Tries name, then name-2, name-3 and so on until a path is free.
  for (int n = 2; fs::exists(path, ec); ++n) path = folder / (stem + "-" + std::to_string(n) + kExtension);
  if (!WriteFileAtomically(path.string(), text.str(), error)) return "";
  return path.string();
}

}  // namespace tumbleberry
