#pragma once
// The screen sizes the display offers and the one the player chose.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tumbleberry {

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

class ResolutionManager : public engine::Component {
 public:
  static inline ResolutionManager* instance = nullptr;

  std::vector<ScreenSize> resolution;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetupScreenResolution();
  void GetCurrentIndex();
  void ApplyModifiedResolution();
  // Keeps the record's full-screen and size choice for the next start, as
  // ApplyModifiedResolution applies it (the show builds apply and keep none).
  void KeepChoice() const;
  // A record just loaded or reset says full screen whatever the display does;
  // it takes the display's own mode, so that saving it switches nothing (a
  // game started in a window stays in one). Without a display it is left alone.
  void FollowDisplay() const;
  std::string GetResolutionText() const;
  static int GetNextWrappedIndex(const std::vector<ScreenSize>& list, int i);
  static int GetPreviousWrappedIndex(const std::vector<ScreenSize>& list, int i);

 private:
  void ReadSizes();
  bool sizesRead_ = false;
};

}  // namespace tumbleberry
