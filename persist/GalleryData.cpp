/*
 * Decides which gallery pictures the save has earned and marks them as new. checkUnlock drives it:
 * it loads the picture list if that is empty, tests each picture's tags against the recorded wins,
 * updates the saved states, checks the achievement and saves.
 */
#include "persist/GalleryData.h"

#include "engine/core/Singleton.h"
#include "persist/AchievementManager.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"

namespace tumbleberry {

void GalleryData::Awake() { engine::KeepFirstInstance(instance, *this); }

void GalleryData::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void GalleryData::loadGalleryData() { TextData::LoadLanguageFile(fileName, TextData::SavedLanguage(), data); }

bool GalleryData::checkAny() const {
  if (!SaveData::instance) return false;
  for (bool won : SaveData::instance->data.charWin)
    if (won) return true;
  return false;
}

bool GalleryData::checkTag(const std::string& tag) const {
  if (!SaveData::instance) return false;
  const auto& wins = SaveData::instance->data.charWin;
  // tags and charWin run in parallel: the tag at index k is earned by the win at index k.
  for (size_t k = 0; k < tags.size() && k < wins.size(); ++k)
    if (tag == tags[k] && wins[k]) return true;
  return false;
}

void GalleryData::checkUnlock() {
  if (!SaveData::instance) return;
  if (data.gallery.empty()) loadGalleryData();
  auto& stats = SaveData::instance->data.galleryStats;
  for (size_t i = 0; i < stats.size() && i < data.gallery.size(); ++i) {
    const auto& pictureTags = data.gallery[i].tags;
    bool unlocked;
    if (!pictureTags.empty() && pictureTags.front() == ANY) {
      unlocked = checkAny();
    } else {
      // A picture without tags stays locked; otherwise every tag has to be earned.
      unlocked = !pictureTags.empty();
      for (const std::string& t : pictureTags) unlocked = unlocked && checkTag(t);
    }
    // Only locked entries change, so a picture that has already moved past NEW isn't marked new
    // again.
    if (unlocked && stats[i] == LOCKED) stats[i] = NEW;
  }
  CheckGalleryAchievement();
  SaveData::instance->Save();
}

void GalleryData::CheckGalleryAchievement() {
  if (!SaveData::instance || !AchievementManager::instance) return;
  // One locked picture is enough to withhold the achievement.
  for (int s : SaveData::instance->data.galleryStats)
    if (s == LOCKED) return;
  AchievementManager::instance->UnlockAchievement(AchieveList::PATRON_ARTS);
}

}  // namespace tumbleberry
