/*
 * Loads numeric settings from a JSON file and answers lookups by key. Fetch fills only fetched_,
 * and GetDouble sees those values once Activate has copied them into active_.
 */
#include "services/LocalRemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/res/JsonRecord.h"
#include "services/ServiceFolder.h"
#include "services/WallClock.h"

namespace tumbleberry {

std::string LocalRemoteConfig::Path() {
  std::string dir = ServiceFolder();
  return dir.empty() ? dir : (std::filesystem::path(dir) / FILENAME).string();
}

LocalRemoteConfig::FetchResult LocalRemoteConfig::Fetch() {
  FetchResult r;
  r.fetchTime = WallClock::Format(WallClock::Current().LocalNow());
  // Cleared before anything can fail, so after a Faulted result fetched_ is empty; calling
  // Activate then would wipe the active values.
  fetched_.clear();
  std::string path = Path();
  std::error_code ec;
  // A missing file still counts as a successful fetch of no values, so activating it brings the
  // defaults back.
  if (path.empty() || !std::filesystem::exists(path, ec)) return r;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  nlohmann::json j;
  if (!in.good() && !in.eof()) why = "cannot be read";
  else if (engine::ParseJson(text.str(), j, why) && !j.is_object()) why = "is not a JSON object";
  if (!why.empty()) {
    engine::Log(path + ": " + why + "; the stored remote values stay in force");
    r.outcome = Outcome::Faulted;
    r.status = Status::Failure;
    r.failure = Failure::Error;
    return r;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Entries are judged one by one: a text value is skipped while the numbers beside it are kept.
    if (it.value().is_number())
      fetched_[it.key()] = it.value().get<double>();
    else
      engine::Log(path + ": " + it.key() + ": is not a number; its stored value stays in force");
  }
  return r;
}

double LocalRemoteConfig::GetDouble(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return 0;
}

}  // namespace tumbleberry
