#include "audio/SoundCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "audio/BGMLoader.h"
#include "audio/ChiptuneLoader.h"
#include "audio/SoundManager.h"
#include "engine/res/JsonRecord.h"
#include "engine/res/Resources.h"

namespace tumbleberry {
namespace {

const char* kSoundList = "sounds/sound_list";
constexpr int kFighters = 11;

// The clips the sound list assigns to the game's objects, by array and by field.
void ListedPaths(std::set<std::string>& paths, std::vector<std::string>& out) {
  nlohmann::json list;
  std::string file, error;
  if (!engine::LoadJson(kSoundList, list, file, error)) {
    out.push_back(error);
    return;
  }
  if (!list.is_object()) {
    out.push_back(file + ": not a JSON object");
    return;
  }
  auto add = [&](const nlohmann::json& v) {
    if (v.is_string()) paths.insert(v.get<std::string>());
  };
  if (auto arrays = list.find("arrays"); arrays != list.end() && arrays->is_object())
    for (const auto& [owner, clips] : arrays->items())
      if (clips.is_array())
        for (const auto& c : clips) add(c);
  if (auto fields = list.find("fields"); fields != list.end() && fields->is_object())
    for (const auto& [owner, clip] : fields->items()) add(clip);
}

}  // namespace

void CheckSoundFiles(std::vector<std::string>& out) {
  std::set<std::string> paths;
  const SoundManager sounds;
  for (const std::string& p : sounds.ClipPaths()) paths.insert(p);
  const BGMLoader standard;
  const ChiptuneLoader chiptune;
  for (int id = 0; id < kFighters; ++id)
    for (const std::string& p : {standard.LoadNormal(id), standard.LoadFast(id), chiptune.LoadNormal(id),
                                 chiptune.LoadFast(id)})
      paths.insert(p);
  ListedPaths(paths, out);
  std::vector<std::string> missing;
  for (const std::string& p : paths)
    if (!p.empty() && !engine::Resources::Exists(p, {".ogg", ".wav", ".mid"})) missing.push_back(p + ": missing");
  std::sort(missing.begin(), missing.end());
  out.insert(out.end(), missing.begin(), missing.end());
}

}  // namespace tumbleberry
