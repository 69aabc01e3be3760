#pragma once
// Where analytics events go on a desktop: one JSON object per line in
// analytics.jsonl in the data directory, and only while the player has said
// yes on the options screen. Without that consent nothing is written at all,
// not even the file. Nothing goes over the network.
#include <nlohmann/json.hpp>
#include <string>

namespace tumbleberry {

class AnalyticsLog {
 public:
  static constexpr const char* FILENAME = "analytics.jsonl";

  // The player's consent as the save record holds it now (off until the record is loaded).
  static bool OptedIn();
  // Appends `line` with the local time in front, when opted in.
  static void Write(const nlohmann::ordered_json& line);
  // The file the lines go to; empty when no data directory is known.
  static std::string Path();
};

}  // namespace tumbleberry
