/*
 * Lists the distinct sizes the display reports and ties them to the save record, which holds the
 * player's choice as an index into that list. The index is first brought into range, then used to
 * resize the window, fill the stored ScreenChoice or build the size label. An index of -1 means
 * that no listed size is chosen. Without a SaveData instance, the screen and the record are left
 * alone.
 */
#include "persist/ResolutionManager.h"

#include <algorithm>

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Screen.h"
#include "engine/store/PreferenceStore.h"
#include "persist/SaveData.h"
#include "persist/ScreenChoice.h"

namespace tumbleberry {

void ResolutionManager::Awake() { engine::KeepFirstInstance(instance, *this); }

void ResolutionManager::Start() { ReadSizes(); }

void ResolutionManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void ResolutionManager::ReadSizes() {
  if (sizesRead_) return;
  // Set even when the display reports no sizes, so the list is built once per instance and an
  // index into it keeps its meaning.
  sizesRead_ = true;
  resolution.clear();
  for (const engine::Resolution& r : engine::Screen::resolutions()) {
    ScreenSize s{r.width, r.height};
    // The display may report one size several times; 1920 x 1080 listed twice becomes one entry.
    if (std::find(resolution.begin(), resolution.end(), s) == resolution.end()) resolution.push_back(s);
  }
}

void ResolutionManager::SetupScreenResolution() {
  ReadSizes();
  if (!SaveData::instance) return;
  int& index = SaveData::instance->data.currentResolutionIndex;
  if (index == -1) {
    GetCurrentIndex();
  } else {
    // With 5 sizes an index of 9 becomes 4. An empty list gives the upper bound 0 instead of -1,
    // because std::clamp needs low <= high.
    index = std::clamp(index, 0, std::max(static_cast<int>(resolution.size()) - 1, 0));
  }
}

void ResolutionManager::GetCurrentIndex() {
  if (!SaveData::instance) return;
  // Full screen always covers the desktop; the sizes are those of the window.
  engine::Resolution window = engine::Screen::windowSize();
  ScreenSize now{window.width, window.height};
  int& index = SaveData::instance->data.currentResolutionIndex;
  // Without a match the index keeps its value, so a -1 stays -1. Sizes are unique in the list, so
  // at most one entry matches.
  for (int i = 0; i < static_cast<int>(resolution.size()); ++i)
    if (resolution[i] == now) index = i;
}

void ResolutionManager::ApplyModifiedResolution() {
  if (Constant::EXPOMODE || Constant::DEBUGMODE || !SaveData::instance) return;
  const SaveObject& rec = SaveData::instance->data;
  engine::LogDiagnostic("resolution " + std::to_string(rec.currentResolutionIndex) + " of " +
              std::to_string(resolution.size()));
  // With no listed size chosen (the window's size is not one of them) the
  // window keeps its size and only the full-screen choice applies.
  if (rec.currentResolutionIndex >= 0 && rec.currentResolutionIndex < static_cast<int>(resolution.size())) {
    const ScreenSize& size = resolution[rec.currentResolutionIndex];
    engine::Screen::SetWindowSize(size.width, size.height);
  }
  engine::Screen::SetFullScreen(rec.isFullScreen);
}

void ResolutionManager::KeepChoice() const {
  if (Constant::EXPOMODE || Constant::DEBUGMODE || !SaveData::instance || !engine::PreferenceStore::HasCurrent()) return;
  const SaveObject& rec = SaveData::instance->data;
  ScreenChoice choice;
  choice.fullScreen = rec.isFullScreen;
  // Unlisted (-1): the window kept its size, and so does the stored choice.
  if (rec.currentResolutionIndex >= 0 && rec.currentResolutionIndex < static_cast<int>(resolution.size())) {
    // Both sides are set together, since ScreenChoice::Write skips a lone one.
    choice.width = resolution[rec.currentResolutionIndex].width;
    choice.height = resolution[rec.currentResolutionIndex].height;
  }
  choice.Write(engine::PreferenceStore::Current());
}

void ResolutionManager::FollowDisplay() const {
  if (engine::Screen::display() && SaveData::instance) SaveData::instance->data.isFullScreen = engine::Screen::fullScreen();
}

std::string ResolutionManager::GetResolutionText() const {
  if (!SaveData::instance) return "";
  int i = SaveData::instance->data.currentResolutionIndex;
  if (i < 0 || i >= static_cast<int>(resolution.size())) return "";
  return std::to_string(resolution[i].width) + " x " + std::to_string(resolution[i].height);
}

int ResolutionManager::GetNextWrappedIndex(const std::vector<ScreenSize>& list, int i) {
  if (list.empty()) return 0;
  // With 3 sizes, 2 wraps to 0, and the unlisted -1 also steps to 0.
  return (i + 1) % static_cast<int>(list.size());
}

int ResolutionManager::GetPreviousWrappedIndex(const std::vector<ScreenSize>& list, int i) {
  if (list.empty()) return 0;
  // With 3 sizes, both 0 and the unlisted -1 go to 2.
  return i - 1 < 0 ? static_cast<int>(list.size()) - 1 : i - 1;
}

}  // namespace tumbleberry
