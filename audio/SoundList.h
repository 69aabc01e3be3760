#pragma once
// The sound list (assets/sounds/sound_list.json): which clip each of the game's objects
// plays, by array and by field.
#include <set>
#include <string>
#include <string_view>

namespace tumbleberry {

class SoundList {
 public:
  // Adds every clip path the list names to `paths`; false with `error` ("parse error at
  // line L, column C: ..." or "not a JSON object") when the text is no usable list.
  static bool ReadPaths(std::string_view text, std::set<std::string>& paths, std::string& error);
};

}  // namespace tumbleberry
