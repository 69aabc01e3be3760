#include "services/AnalyticsLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "persist/SaveData.h"
#include "services/ServiceFolder.h"
#include "services/WallClock.h"

namespace tumbleberry {

bool AnalyticsLog::OptedIn() { return SaveData::instance && SaveData::instance->data.analyticsOn; }

std::string AnalyticsLog::Path() {
  std::string dir = ServiceFolder();
  return dir.empty() ? dir : (std::filesystem::path(dir) / FILENAME).string();
}

void AnalyticsLog::Write(const nlohmann::ordered_json& line) {
  if (!OptedIn()) return;
  std::string path = Path();
  if (path.empty()) return;
  nlohmann::ordered_json out = {{"time", WallClock::Format(WallClock::Current().LocalNow())}};
  for (auto it = line.begin(); it != line.end(); ++it) out[it.key()] = it.value();
  // Bytes that are not UTF-8 (a name from outside) are replaced rather than stopping the line.
  std::string text = out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::ofstream file(path, std::ios::app | std::ios::binary);
  // A line that cannot be written is lost; play goes on.
  if (!(file << text << '\n')) engine::Log("the analytics file " + path + " cannot be written");
}

}  // namespace tumbleberry
