#include "persist/ResolutionManager.h"

#include <algorithm>

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/Screen.h"
#include "persist/SaveData.h"

namespace tumbleberry {

void ResolutionManager::Awake() { engine::KeepFirstInstance(instance, *this); }

void ResolutionManager::Start() { ReadSizes(); }

void ResolutionManager::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void ResolutionManager::ReadSizes() {
  if (sizesRead_) return;
  sizesRead_ = true;
  resolution.clear();
  for (const engine::Resolution& r : engine::Screen::resolutions()) {
    ScreenSize s{r.width, r.height};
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
    index = std::clamp(index, 0, std::max(static_cast<int>(resolution.size()) - 1, 0));
  }
}

void ResolutionManager::GetCurrentIndex() {
  if (!SaveData::instance) return;
  ScreenSize now{engine::Screen::width(), engine::Screen::height()};
  int& index = SaveData::instance->data.currentResolutionIndex;
  for (int i = 0; i < static_cast<int>(resolution.size()); ++i)
    if (resolution[i] == now) index = i;
}

void ResolutionManager::ApplyModifiedResolution() {
  if (Constant::EXPOMODE || Constant::DEBUGMODE || !SaveData::instance) return;
  const SaveObject& rec = SaveData::instance->data;
  engine::LogDiagnostic("resolution " + std::to_string(rec.currentResolutionIndex) + " of " +
              std::to_string(resolution.size()));
  if (rec.currentResolutionIndex < 0 || rec.currentResolutionIndex >= static_cast<int>(resolution.size())) return;
  const ScreenSize& size = resolution[rec.currentResolutionIndex];
  engine::Screen::SetResolution(size.width, size.height, rec.isFullScreen);
}

std::string ResolutionManager::GetResolutionText() const {
  if (!SaveData::instance) return "";
  int i = SaveData::instance->data.currentResolutionIndex;
  if (i < 0 || i >= static_cast<int>(resolution.size())) return "";
  return std::to_string(resolution[i].width) + " x " + std::to_string(resolution[i].height);
}

int ResolutionManager::GetNextWrappedIndex(const std::vector<ScreenSize>& list, int i) {
  if (list.empty()) return 0;
  return (i + 1) % static_cast<int>(list.size());
}

int ResolutionManager::GetPreviousWrappedIndex(const std::vector<ScreenSize>& list, int i) {
  if (list.empty()) return 0;
  return i - 1 < 0 ? static_cast<int>(list.size()) - 1 : i - 1;
}

}  // namespace tumbleberry
