/*
 * Maps the record onto preference keys, with flags stored as the integers 1 and 0 and one numbered
 * key per fighter. Reading sets every field, but writing leaves out the gallery and screen fields,
 * so those start afresh with each read.
 */
#include "persist/SaveObject.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "persist/TextData.h"

namespace tumbleberry {
namespace {

std::string CharWinKey(int i) { return "charWin_" + std::to_string(i); }

// Stored flags are true only when they read exactly 1.
bool ReadFlag(const engine::PreferenceStore* store, const std::string& key, int def) {
  // A stored 2 reads as false even where the default is 1.
  return (store ? store->GetInt(key, def) : def) == 1;
}

}  // namespace

void SaveObject::ReadFromBuffer(const engine::PreferenceStore* store, int charWinCount, int galleryCount) {
  firstBoot = ReadFlag(store, "firstboot", 1);
  // A count of -1 must not reach assign, where it would turn into a huge unsigned size.
  charWin.assign(charWinCount > 0 ? charWinCount : 0, false);
  for (int i = 0; i < static_cast<int>(charWin.size()); ++i) charWin[i] = ReadFlag(store, CharWinKey(i), 0);
  volBgm = store ? store->GetFloat("volBgm", 1.f) : 1.f;
  volSfx = store ? store->GetFloat("volSfx", 1.f) : 1.f;
  rumbleOn = ReadFlag(store, "rumbleOn", 0);
  // The code ends up in a file path, so only a known one is taken.
  language = store ? store->GetString("language", TextData::ENGLISH) : TextData::ENGLISH;
  if (!TextData::IsKnownLanguage(language)) {
    engine::Log("unknown language code in the save data, using " + std::string(TextData::ENGLISH));
    language = TextData::ENGLISH;
  }
  analyticsOn = ReadFlag(store, "analyticsOn", 0);
  galleryStats.assign(galleryCount > 0 ? galleryCount : 0, 0);
  // -1 makes SetupScreenResolution look up the window's current size.
  currentResolutionIndex = -1;
  isFullScreen = true;
}

void SaveObject::WriteToBuffer(engine::PreferenceStore& store) const {
  store.SetInt("firstboot", firstBoot ? 1 : 0);
  // The key carries the array index, so a stored win belongs to a position in the list, not to a
  // name.
  for (int i = 0; i < static_cast<int>(charWin.size()); ++i) store.SetInt(CharWinKey(i), charWin[i] ? 1 : 0);
  store.SetFloat("volBgm", volBgm);
  store.SetFloat("volSfx", volSfx);
  store.SetInt("rumbleOn", rumbleOn ? 1 : 0);
  store.SetString("language", language);
  store.SetInt("analyticsOn", analyticsOn ? 1 : 0);
}

}  // namespace tumbleberry
