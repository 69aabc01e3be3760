#include "audio/GameplayBGM.h"

#include "audio/BGMLoader.h"
#include "audio/ChiptuneLoader.h"
#include "engine/core/Singleton.h"

namespace tumbleberry {

void GameplayBGM::Awake() { engine::KeepFirstInstance(instance, *this); }

void GameplayBGM::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void GameplayBGM::LoadBGM(const BGMType& bgmType) {
  // The loaders' names are fixed; a match started without them (tests, the
  // simulation) still gets the right paths.
  if (bgmType.type == BGMType::CHIPTUNE) {
    ChiptuneLoader fallback;
    const ChiptuneLoader& loader = ChiptuneLoader::instance ? *ChiptuneLoader::instance : fallback;
    Normal = loader.LoadNormal(bgmType.id);
    Fast = loader.LoadFast(bgmType.id);
    return;
  }
  BGMLoader fallback;
  const BGMLoader& loader = BGMLoader::instance ? *BGMLoader::instance : fallback;
  Normal = loader.LoadNormal(bgmType.id);
  Fast = loader.LoadFast(bgmType.id);
}

}  // namespace tumbleberry
