/*
 * Moves the list of scheduled reminder ids between memory and one JSON string in the preference
 * store. Load sends text that won't parse, a wrong shape and a bad element through one flag, so
 * damage of whatever kind ends in a single log line.
 */
#include "services/NotificationData.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/res/JsonRecord.h"
#include "engine/store/PreferenceStore.h"

namespace tumbleberry {

NotificationData NotificationData::Load() {
  NotificationData d;
  if (!engine::PreferenceStore::HasCurrent()) return d;
  std::string text = engine::PreferenceStore::Current().GetString(KEY, "");
  if (text.empty()) return d;
  nlohmann::json j;
  std::string error;
  // A failed parse puts null in j, so the object test below fails and nothing half-read is used.
  if (!engine::ParseJson(text, j, error)) j = nlohmann::json();
  auto ids = j.is_object() ? j.find("notificationID") : j.end();
  bool damaged = !j.is_object() || ids == j.end() || !ids->is_array();
  if (!damaged)
    for (const nlohmann::json& id : *ids) {
      // From [12, 1.5, 3000000000] this keeps 12 and sets the flag: 1.5 is no integer and
      // 3000000000 is above INT32_MAX.
      if (id.is_number_integer() && id.get<int64_t>() >= INT32_MIN && id.get<int64_t>() <= INT32_MAX)
        d.notificationID.push_back(static_cast<int>(id.get<int64_t>()));
      else
        damaged = true;
    }
  if (damaged)
    engine::Log(std::string("the stored reminder ids (\"") + KEY + "\") are damaged; " +
                std::to_string(d.notificationID.size()) + " readable ids kept");
  return d;
}

void NotificationData::Save() const {
  if (!engine::PreferenceStore::HasCurrent()) return;
  nlohmann::json j = {{"notificationID", notificationID}};
  engine::PreferenceStore::Current().SetString(KEY, j.dump());
}

}  // namespace tumbleberry
