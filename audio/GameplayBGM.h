#pragma once
// The pair of tracks (normal and fast tempo) of the current match. Kept for the whole run.
#include <string>

#include "audio/BGMType.h"
#include "engine/core/Component.h"

namespace tumbleberry {

class GameplayBGM : public engine::Component {
 public:
  static inline GameplayBGM* instance = nullptr;

  // Resource paths of the two tracks.
  std::string Normal;
  std::string Fast;

  void Awake() override;
  void OnDestroy() override;

  // Picks the fighter's tracks in the chosen style.
  void LoadBGM(const BGMType& bgmType);
};

}  // namespace tumbleberry
