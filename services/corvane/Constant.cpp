/*
 * Shapes analytics calls into JSON records and passes them to AnalyticsLog::Write. Events with
 * string pairs are first turned into typed parameters, so every event, the ad impression included,
 * goes out through LogEventWithParams; user properties take their own direct path.
 */
#include "services/corvane/Constant.h"

#include "services/AnalyticsLog.h"

namespace tumbleberry::Corvane {

void Constant::SendUserProperty(const std::string& name, const std::string& property) {
  AnalyticsLog::Write({{"user_property", name}, {"value", property}});
}

void Constant::LogAnalyticsEvent(const std::string& eventName) { LogEventWithParams(eventName, {}); }

void Constant::LogAnalyticsEvent(const std::string& eventName,
                                 const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::vector<AnalyticsParam> params;
  for (const auto& [name, value] : pairs) params.push_back(MakeParam(name, value));
  LogEventWithParams(eventName, params);
}

void Constant::LogEventWithParams(const std::string& eventName, const std::vector<AnalyticsParam>& params) {
  // The ordered type keeps parameters as they were inserted, where plain json would sort them by
  // name. A repeated name keeps its first place and takes the last value.
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  // The visit assigns the type actually held, so an integer or a double is written as a JSON
  // number and not as text.
  for (const AnalyticsParam& param : params)
    std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
  AnalyticsLog::Write({{"event", eventName}, {"params", p}});
}

// The flags travel as text too: adStatus true becomes "True", and isRewarded chooses between the
// two action names.
void Constant::LogAdsImpression(bool isRewarded, const std::string& adPosition, bool adStatus) {
  LogAnalyticsEvent("ads_impress", std::vector<std::pair<std::string, std::string>>{
                                       {"action_name", isRewarded ? adsReward : adsForce},
                                       {"status_Ad_position", adPosition},
                                       {"status_Ads", adStatus ? "True" : "False"},
                                       {"status_internet", "1"},
                                       {"status_remove_ads", "0"}});
}

}  // namespace tumbleberry::Corvane
