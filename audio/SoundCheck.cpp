/*
 * Gathers the requested paths into one set, which drops repeats, then looks each up among the
 * resources. The sound manager and loaders are plain local objects here: their path methods read
 * only member values, so Awake is not needed.
 */
#include "audio/SoundCheck.h"

#include <algorithm>
#include <optional>
#include <set>

#include "audio/BGMLoader.h"
#include "audio/ChiptuneLoader.h"
#include "audio/SoundList.h"
#include "audio/SoundManager.h"
#include "engine/res/Resources.h"

namespace tumbleberry {
namespace {

const char* kSoundList = "sounds/sound_list";
constexpr int kFighters = 11;

// The clips the sound list assigns to the game's objects.
void ListedPaths(std::set<std::string>& paths, std::vector<std::string>& out) {
  const std::string file = engine::Resources::RelativeName(engine::Resources::Find(kSoundList));
  std::optional<std::string> text = engine::Resources::LoadText(kSoundList);
  std::string error;
  // Either failure adds one line and the check goes on with the paths gathered so far.
  if (!text) out.push_back(std::string(kSoundList) + ".json: file not found");
  else if (!SoundList::ReadPaths(*text, paths, error)) out.push_back(file + ": " + error);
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
  // An empty path stands for no clip, as in SoundManager, and is not reported.
  for (const std::string& p : paths)
    if (!p.empty() && !engine::Resources::Exists(p, {".ogg", ".wav", ".mid"})) missing.push_back(p + ": missing");
  // The suffix can change the set's order: "a" precedes "a b", but "a b: missing" precedes "a:
  // missing".
  std::sort(missing.begin(), missing.end());
  out.insert(out.end(), missing.begin(), missing.end());
}

}  // namespace tumbleberry
