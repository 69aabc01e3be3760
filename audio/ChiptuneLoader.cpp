/*
 * Builds the chiptune paths, sharing TrackName and so its handling of out-of-range ids: id 2 at
 * fast tempo gives "sounds/bgm character/bgm chiptune/VNTR - Vordak FAST CHIP".
 */
#include "audio/ChiptuneLoader.h"

#include "audio/BGMLoader.h"
#include "engine/core/Singleton.h"

namespace tumbleberry {

void ChiptuneLoader::Awake() { engine::KeepFirstInstance(instance, *this); }

void ChiptuneLoader::OnDestroy() { engine::ReleaseInstance(instance, *this); }

std::string ChiptuneLoader::LoadNormal(int id) const { return FOLDER + Pre + TrackName(character, id) + normalPost; }

std::string ChiptuneLoader::LoadFast(int id) const { return FOLDER + Pre + TrackName(character, id) + fastPost; }

}  // namespace tumbleberry
