/*
 * Collects clip paths from JSON text into a set the caller may have partly filled. Parsing and the
 * object check precede the first insert, so a failure leaves the set unchanged.
 */
#include "audio/SoundList.h"

#include <nlohmann/json.hpp>

#include "engine/res/JsonRecord.h"

namespace tumbleberry {

bool SoundList::ReadPaths(std::string_view text, std::set<std::string>& paths, std::string& error) {
  nlohmann::json list;
  if (!engine::ParseJson(text, list, error)) return false;
  if (!list.is_object()) {
    error = "not a JSON object";
    return false;
  }
  auto add = [&](const nlohmann::json& v) {
    if (v.is_string()) paths.insert(v.get<std::string>());
  };
  // A section that is absent or not an object is skipped, so "{}" succeeds and adds nothing.
  if (auto arrays = list.find("arrays"); arrays != list.end() && arrays->is_object())
    for (const auto& [owner, clips] : arrays->items())
      if (clips.is_array())
        for (const auto& c : clips) add(c);
  if (auto fields = list.find("fields"); fields != list.end() && fields->is_object())
    for (const auto& [owner, clip] : fields->items()) add(clip);
  return true;
}

}  // namespace tumbleberry
