#pragma once
// The player's saved record: progress and settings, and how it maps onto the
// keys of the preference store.
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace tumbleberry {

struct SaveObject {
  bool firstBoot = false;
  std::vector<bool> charWin;
  float volBgm = 0;
  float volSfx = 0;
  bool rumbleOn = false;
  std::string language;
  // The player lets the game write analytics events (off until asked).
  bool analyticsOn = false;
  // Not kept in the store: rebuilt every run.
  std::vector<int> galleryStats;
  int currentResolutionIndex = -1;
  bool isFullScreen = true;

  // Fills the record from the store; missing keys (every key, without a
  // store) take the fresh-install defaults. `charWinCount` and `galleryCount`
  // size the two arrays.
  void ReadFromBuffer(const engine::PreferenceStore* store, int charWinCount, int galleryCount);
  // Writes the kept keys.
  void WriteToBuffer(engine::PreferenceStore& store) const;
};

}  // namespace tumbleberry
