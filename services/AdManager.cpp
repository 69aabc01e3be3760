/*
 * Connects the game to an ad service and keeps a running total of ad revenue. Start reads the ad
 * key, schedules the service's start and the first interstitial load, registers the listener and
 * restores the stored total. From then on OnAdEvent drives the rest: it slows and restores game
 * time around an ad, reloads interstitials, pays out a pending reward and passes impressions to
 * ImpressionRevenue, which logs and saves the new total.
 */
#include "services/AdManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/res/JsonRecord.h"
#include "engine/res/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "services/DesktopAdService.h"
#include "services/IDFA.h"
#include "services/RemoteConfigControl.h"
#include "services/corvane/Constant.h"

namespace tumbleberry {
namespace {

AdService* injected = nullptr;

void OnRequestDone(int /*status*/) {}

// The analytics service's standard names for a value and its currency.
constexpr const char* kValueParam = "value";
constexpr const char* kCurrencyParam = "currency";

}  // namespace

// The pointer is kept without ownership, so the service must outlive its use here. Passing null
// goes back to the desktop service.
void AdManager::UseService(AdService* service) { injected = service; }

AdService& AdManager::Service() {
  static DesktopAdService desktop;
  return injected ? *injected : desktop;
}

// Falls back to DEFAULTADSID when the settings are missing, unreadable or lack a usable text. A
// caller that passes `problem` receives the reason there instead of in the log; on success
// `problem` is left untouched.
std::string AdManager::ReadAdsId(std::string* problem) {
  nlohmann::json j;
  std::string file;
  std::string error;
  if (!engine::Resources::Exists(SETTINGS)) {
    error = std::string(SETTINGS) + ".json: missing";
  } else if (engine::LoadJson(SETTINGS, j, file, error)) {
    // A root that is not an object is treated like a missing key, so both end in the same message.
    auto it = j.is_object() ? j.find("adsID") : j.end();
    if (it != j.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    error = file + ": adsID: must be a text that is not empty";
  }
  if (problem) *problem = error;
  else engine::Log(error + "; the default ad key is used");
  return DEFAULTADSID;
}

void AdManager::Awake() { engine::KeepFirstInstance(instance, *this); }

void AdManager::OnDestroy() {
  // The listener holds `this`, so it is removed before the object goes. A duplicate must not do
  // so, as it would silence the instance in use; the check therefore comes before ReleaseInstance.
  if (instance == this) Service().SetListener({});
  engine::ReleaseInstance(instance, *this);
}

void AdManager::Start() {
  // A duplicate would otherwise start the ads twice and take over the listener.
  if (instance != this) return;
  IDFA::OnIDFAStatus = OnRequestDone;
  adsID = ReadAdsId();
  Invoke("InitAds", INITADSDELAY, [this] { InitAds(); }, engine::Clock::Real);
  // Both delays count from now, so this runs INITINTERDELAY after InitAds, once the service has
  // been started.
  Invoke("InitInter", INITADSDELAY + INITINTERDELAY, [this] { InitInter(); }, engine::Clock::Real);
  Service().SetListener([this](AdEvent e, const AdImpression* i) { OnAdEvent(e, i); });
  adsValueCache = ReadValueCache();
}

void AdManager::InitAds() { Service().Start(adsID, {"rewardedVideo", "interstitial", "banner"}); }

void AdManager::InitInter() {
  if (!isInterLoaded) Service().LoadInterstitial();
}

void AdManager::ShowRewardVideo(const std::function<void()>& actionDone, const std::string& position) {
  rewardAdsPosition = position;
  // Granted at once and only here: the service's own "rewarded" event never
  // runs this action a second time.
  timeAdsCount = 0;
  if (actionDone) actionDone();
}

void AdManager::ShowAdUnit(const std::string& position) { forceAdsPosition = position; }

void AdManager::InitBanner() {
  // A remote value of 0 turns banners off; without a remote config the banner is loaded.
  if (RemoteConfigControl::instance && RemoteConfigControl::instance->banner == 0) return;
  Service().LoadBanner();
}

void AdManager::HideBanner() {
  if (haveBanner) Service().HideBanner();
}

bool AdManager::IsReady() const { return Service().IsRewardedVideoAvailable(); }

bool AdManager::IsReadySkip() const { return Service().IsInterstitialReady(); }

void AdManager::ActiveShowAds() {
  float wait = RemoteConfigControl::instance ? static_cast<float>(RemoteConfigControl::instance->ads_time)
                                             : static_cast<float>(RemoteConfigControl::DEFAULTADSTIME);
  // A negative remote wait is treated as no wait.
  Invoke("ActiveShowAds", std::max(wait, 0.f), [this] { canShowAds = true; }, engine::Clock::Real);
}

void AdManager::OnApplicationPause(bool paused) { Service().SetPaused(paused); }

void AdManager::OnAdEvent(AdEvent event, const AdImpression* impression) {
  switch (event) {
    case AdEvent::InterstitialLoadFailed:
      ++failTime;
      // Counting from 0, the first and second failures each trigger another load and the third
      // ends the retries, so a lasting failure cannot loop.
      if (failTime <= 2) Service().LoadInterstitial();
      break;
    case AdEvent::InterstitialOpened:
    case AdEvent::RewardedOpened:
      // Remembered so that the closing event can put back whatever speed the game had, not just 1.
      tmp_timescale = engine::Time::timeScale();
      engine::Time::SetTimeScale(OPENEDTIMESCALE);
      break;
    case AdEvent::InterstitialClosed:
      Service().LoadInterstitial();
      engine::Time::SetTimeScale(tmp_timescale);
      break;
    case AdEvent::RewardedClosed:
      engine::Time::SetTimeScale(tmp_timescale);
      break;
    case AdEvent::RewardedRewarded:
      if (rewarded) Invoke("GetReward", REWARDDELAY, [this] { GetReward(); }, engine::Clock::Real);
      break;
    case AdEvent::BannerLoaded:
      haveBanner = true;
      break;
    case AdEvent::ImpressionRecorded:
      if (impression) ImpressionRevenue(*impression);
      break;
    // Listed by name instead of under a default, so a compiler can warn when a new event is not
    // handled here.
    case AdEvent::InterstitialReady:
    case AdEvent::InterstitialShown:
    case AdEvent::InterstitialShowFailed:
    case AdEvent::InterstitialClicked:
    case AdEvent::RewardedAvailabilityChanged:
    case AdEvent::RewardedStarted:
    case AdEvent::RewardedEnded:
    case AdEvent::RewardedShowFailed:
      break;
  }
}

void AdManager::GetReward() {
  timeAdsCount = 0;
  // Taken before it runs, so a second "rewarded" event finds nothing to run.
  std::function<void()> reward = std::move(rewarded);
  // A moved-from std::function has no guaranteed content, so it is emptied explicitly. Doing this
  // before the call also keeps a new reward that the running one may set.
  rewarded = nullptr;
  if (reward) reward();
}

void AdManager::ImpressionRevenue(const AdImpression& impression) {
  using Corvane::Constant;
  // A revenue the service got wrong (not a number) would poison the running total for good.
  if (!std::isfinite(impression.revenue)) return;
  Constant::LogEventWithParams("Ad_Impression_Revenue",
                               {Constant::MakeParam(kValueParam, impression.revenue),
                                Constant::MakeParam(kCurrencyParam, "USD"),
                                Constant::MakeParam("precisionType", impression.precision),
                                Constant::MakeParam("adNetwork", impression.adNetwork),
                                Constant::MakeParam("adFormat", impression.adUnit)});
  // With 0.5 stored, an impression of 0.25 is logged as 0.25 above, while 0.75 is saved and sent
  // as the total.
  adsValueCache += impression.revenue;
  char text[64];
  // to_chars writes the shortest text that from_chars reads back to the same double, whatever the
  // locale. It adds no terminating zero, so the string is built from both ends.
  auto end = std::to_chars(text, text + sizeof text, adsValueCache).ptr;
  if (engine::PreferenceStore::HasCurrent())
    engine::PreferenceStore::Current().SetString(VALUECACHE, std::string(text, end));
  Constant::LogEventWithParams("Total_Ads_Revenue", {Constant::MakeParam(kValueParam, adsValueCache),
                                                     Constant::MakeParam(kCurrencyParam, "USD")});
}

double AdManager::ReadValueCache() {
  if (!engine::PreferenceStore::HasCurrent()) return 0;
  std::string text = engine::PreferenceStore::Current().GetString(VALUECACHE, "0");
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a number: "1.5x" parses as 1.5 but stops early and is rejected, and
  // empty text is an error. from_chars also accepts "inf" and "nan", hence the finite check.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
    engine::Log(std::string("the stored ad revenue (\"") + VALUECACHE + "\") is not a number; counting from 0");
    return 0;
  }
  return v;
}

}  // namespace tumbleberry
