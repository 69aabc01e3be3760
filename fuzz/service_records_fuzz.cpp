// The services' records read from arbitrary bytes: the stored reminder ids, the
// desktop's stored reminders and the local remote-values file. Whatever they
// hold, the game reads what it can and never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "services/DesktopNotificationBackend.h"
#include "services/LocalRemoteConfig.h"
#include "services/NotificationData.h"
#include "services/WallClock.h"

namespace {

engine::PreferenceStore& Store() {
  static engine::PreferenceStore* store = [] {
    engine::SetLogQuiet(true);
    std::string dir = std::filesystem::temp_directory_path() / ("tb-fuzz-services-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto* s = new engine::PreferenceStore;
    s->Open(dir + "/" + engine::kPreferenceFileName);
    return s;
  }();
  return *store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::PreferenceStore& store = Store();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Reminders fall due on both sides of a stored time: a clock in the middle of the range.
  static tumbleberry::FixedWallClock clock(tumbleberry::WallClock::At(2026, 12, 25, 12, 0));
  tumbleberry::WallClock::Use(&clock);

  store.SetString(tumbleberry::NotificationData::KEY, text);
  tumbleberry::NotificationData ids = tumbleberry::NotificationData::Load();
  ids.Save();

  store.SetString(tumbleberry::DesktopNotificationBackend::KEY, text);
  tumbleberry::DesktopNotificationBackend desktop;
  desktop.TakeDue();
  (void)desktop.TakeLaunchCallback();
  desktop.Start(7, "Tumbleberry", "text", 86400, "day 1", true);
  desktop.CancelScheduled(7);

  std::ofstream(tumbleberry::LocalRemoteConfig::Path(), std::ios::binary | std::ios::trunc) << text;
  tumbleberry::LocalRemoteConfig remote;
  remote.SetDefaults({{"ads_time", 10}});
  if (remote.Fetch().status == tumbleberry::LocalRemoteConfig::Status::Success) remote.Activate();
  (void)remote.GetDouble("ads_time");
  return 0;
}
