/*
 * Takes the parent of the open store's path: /data/prefs.json gives /data, and a bare file name
 * gives an empty string.
 */
#include "services/ServiceFolder.h"

#include <filesystem>

#include "engine/store/PreferenceStore.h"

namespace tumbleberry {

std::string ServiceFolder() {
  if (!engine::PreferenceStore::HasCurrent()) return {};
  const std::string& store = engine::PreferenceStore::Current().path();
  if (store.empty()) return {};
  return std::filesystem::path(store).parent_path().string();
}

}  // namespace tumbleberry
