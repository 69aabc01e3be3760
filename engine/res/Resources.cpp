/*
 * Maps resource paths without extension to files below one root folder shared by the whole
 * process. Exists and LoadText both go through Find, which checks the path before it asks the file
 * system anything. RelativeName goes the other way and strips the root for messages.
 */
#include "engine/res/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// A local static is built on first use, so the root can be used even during static initialisation
// elsewhere.
std::string& RootStorage() {
  static std::string root;
  return root;
}

bool IsSafeExtension(std::string_view ext) {
  return ext.find('/') == std::string_view::npos && ext.find('\\') == std::string_view::npos &&
         ext.find('\0') == std::string_view::npos;
}

}  // namespace

void Resources::SetRoot(const std::string& dir) {
  // "assets//" is stored as "assets", but a lone "/" is kept, which is why Find and RelativeName
  // treat that root separately.
  std::string root = dir;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  RootStorage() = std::move(root);
}

const std::string& Resources::Root() { return RootStorage(); }

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The `<=` lets a trailing slash be caught: for "a/" the start reaches 2, the size, and the last
  // part is empty.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!IsSafePath(path)) return {};
  const std::string& root = Root();
  std::string base = root.empty() ? std::string(path) : root + (root == "/" ? "" : "/") + std::string(path);
  for (std::string_view ext : extensions) {
    if (!IsSafeExtension(ext)) continue;
    std::string file = base + std::string(ext);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so the next
    // extension is tried.
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
  return !Find(path, extensions).empty();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string file = Find(path);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // Only the input stream is tested: an empty file sets failbit on `text`, yet correctly loads as
  // an empty string.
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::string Resources::RelativeName(std::string_view file) {
  const std::string& root = Root();
  if (root.empty() || file.substr(0, root.size()) != root) return std::string(file);
  std::string_view rest = file.substr(root.size());
  // Root "assets" is also a prefix of "assets2/a.json"; the rest, "2/a.json", lacks the slash, so
  // the name is returned whole.
  if (root != "/" && (rest.empty() || rest.front() != '/')) return std::string(file);
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  return std::string(rest);
}

}  // namespace engine
