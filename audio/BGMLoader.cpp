/*
 * Builds a theme's path by joining folder, prefix, track name and tempo suffix: id 0 at normal
 * tempo gives "sounds/bgm character/final bgm/VNTR - Orlan BIASA".
 */
#include "audio/BGMLoader.h"

#include "engine/core/Singleton.h"

namespace tumbleberry {

void BGMLoader::Awake() { engine::KeepFirstInstance(instance, *this); }

void BGMLoader::OnDestroy() { engine::ReleaseInstance(instance, *this); }

std::string BGMLoader::LoadNormal(int id) const { return FOLDER + Pre + TrackName(character, id) + normal; }

std::string BGMLoader::LoadFast(int id) const { return FOLDER + Pre + TrackName(character, id) + fast; }

// The result refers into `names`, so it must not outlive that array.
const std::string& TrackName(const std::array<std::string, 11>& names, int id) {
  return names[id >= 0 && id < static_cast<int>(names.size()) ? static_cast<size_t>(id) : names.size() - 1];
}

}  // namespace tumbleberry
