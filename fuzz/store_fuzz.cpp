// The preference store opened over arbitrary file bytes, then read and written as the game
// does: whatever the file holds, the store opens (or sets the file aside) and never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    engine::SetLogQuiet(true);
    std::string dir = std::filesystem::temp_directory_path() / ("tb-fuzz-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/preferences.sqlite3";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                               static_cast<std::streamsize>(size));
  {
    engine::PreferenceStore store;
    store.Open(path);
    for (const char* key : {"firstboot", "charWin_0", "charWin_9", "rumbleOn", "tmp_coin", "islock_7"})
      (void)store.GetInt(key, 0);
    (void)store.GetFloat("volBgm", 1);
    (void)store.GetFloat("volSfx", 1);
    (void)store.GetString("language", "en");
    store.AddInt("tmp_coin", 30);
    store.SetString("language", "de");
    store.DeleteKey("charWin_0");
  }
  // A set-aside file and its journals would pile up over millions of runs.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) std::filesystem::remove(entry, ec);
  return 0;
}
