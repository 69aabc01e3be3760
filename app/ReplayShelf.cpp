#include "app/ReplayShelf.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tumbleberry {

namespace fs = std::filesystem;

std::string ReplayShelf::SafeName(const std::string& name) {
  std::string out;
  bool gap = false;
  for (unsigned char c : name) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!keep) {
      gap = !out.empty();
      continue;
    }
    if (out.size() + (gap ? 2 : 1) > kMaxNameLength) break;
    if (gap) out += '-';
    gap = false;
    out += static_cast<char>(c);
  }
  return out.empty() ? "replay" : out;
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
  for (int n = 2; fs::exists(path, ec); ++n) path = folder / (stem + "-" + std::to_string(n) + kExtension);
  if (!WriteFileAtomically(path.string(), text.str(), error)) return "";
  return path.string();
}

}  // namespace tumbleberry
