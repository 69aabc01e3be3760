#pragma once
// The read-only resource folder the game's data and texts ship in. Resource
// paths are always relative to it and never leave it.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // Folder every resource path is relative to (the assets folder); set once at start-up,
  // before anything loads. An empty root means the current folder.
  static void SetRoot(const std::string& dir);
  static const std::string& Root();

  // File path of resource `path` (written without extension, '/'-separated, e.g.
  // "GameData/Text/text_data_en") with the first extension of `extensions` that names a
  // regular file; empty when none exists or the path is unsafe (see IsSafePath).
  static std::string Find(std::string_view path,
                          std::initializer_list<std::string_view> extensions = {".json", ".txt"});
  static bool Exists(std::string_view path,
                     std::initializer_list<std::string_view> extensions = {".json", ".txt"});

  // Whole contents of a text resource (.json, then .txt); nullopt when missing or unreadable.
  static std::optional<std::string> LoadText(std::string_view path);

  // True when `path` stays inside the root: not empty, relative, no "." or ".." part,
  // no empty part, no backslash and no NUL. Paths built from outside input must pass this.
  static bool IsSafePath(std::string_view path);

  // `file` (as returned by Find) relative to the root, for messages.
  static std::string RelativeName(std::string_view file);
};

}  // namespace engine
