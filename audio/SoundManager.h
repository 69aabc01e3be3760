#pragma once
// Music and effects of the whole game, kept across scenes.
#include "engine/core/Component.h"

namespace tumbleberry {

class SoundManager : public engine::Component {
 public:
  static inline SoundManager* instance = nullptr;

  float maxVolBgm = 1.f;
  float maxVolSfx = 1.f;
  bool isBattle = false;
  bool muteBgm = false;
  bool muteSfx = false;

  void Awake() override;
  void OnDestroy() override;

  // Volumes 0..1 of the two sources, scaled by their ceilings.
  void SetVolumeBgm(float vol);
  void SetVolumeSfx(float vol);
  float GetVolumeBGM() const { return bgmVolume_; }
  float sfxVolume() const { return sfxVolume_; }

 private:
  float bgmVolume_ = 1.f;
  float sfxVolume_ = 1.f;
};

}  // namespace tumbleberry
