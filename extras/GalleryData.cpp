/*
 * Registers the object as the shared instance on Awake, releases it on destruction, and fills data
 * from the saved language's file.
 */
#include "extras/GalleryData.h"

#include "engine/core/Singleton.h"
#include "persist/TextData.h"

namespace tumbleberry {

void GalleryData::Awake() { engine::KeepFirstInstance(instance, *this); }

void GalleryData::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void GalleryData::loadGalleryData() { TextData::LoadLanguageFile(fileName, TextData::SavedLanguage(), data); }

}  // namespace tumbleberry
