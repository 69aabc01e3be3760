#pragma once
// The analytics calls of the game: user properties, events and their
// parameters, and the ad impression event. They end in AnalyticsLog, which
// writes nothing without the player's consent.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tumbleberry::Corvane {

struct AnalyticsParam {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

class Constant {
 public:
  static constexpr const char* adsForce = "force_ads";
  static constexpr const char* adsReward = "ads_reward";

  static void SendUserProperty(const std::string& name, const std::string& property);
  static AnalyticsParam MakeParam(const std::string& name, const std::string& value) { return {name, value}; }
  static AnalyticsParam MakeParam(const std::string& name, int64_t value) { return {name, value}; }
  static AnalyticsParam MakeParam(const std::string& name, double value) { return {name, value}; }
  static void LogAnalyticsEvent(const std::string& eventName);
  // String parameters, in the order given.
  static void LogAnalyticsEvent(const std::string& eventName,
                                const std::vector<std::pair<std::string, std::string>>& pairs);
  // Parameters of any kind (MakeParam), in the order given.
  static void LogEventWithParams(const std::string& eventName, const std::vector<AnalyticsParam>& params);
  static void LogAdsImpression(bool isRewarded, const std::string& adPosition, bool adStatus);
};

}  // namespace tumbleberry::Corvane
