/*
 * Start checks the service's dependencies, loads the stored values, hands them to the service as
 * defaults and then fetches. A successful fetch replaces the three public fields and writes them
 * back to the store; other results are logged and leave the fields as they were. The fields
 * therefore hold usable numbers at any moment, whether or not isReady is set.
 */
#include "services/RemoteConfigControl.h"

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/store/PreferenceStore.h"

namespace tumbleberry {
namespace {

constexpr const char* kAdsTime = "ads_time";
constexpr const char* kForceAds = "force_ads";
constexpr const char* kBanner = "banner";
constexpr const char* kStoredAdsTime = "remote_ads_time";
constexpr const char* kStoredForceAds = "remote_force_ads";
constexpr const char* kStoredBanner = "remote_banner";

}  // namespace

void RemoteConfigControl::Awake() { engine::KeepFirstInstance(instance, *this); }

void RemoteConfigControl::OnDestroy() { engine::ReleaseInstance(instance, *this); }

void RemoteConfigControl::Start() {
  // A component that is not the registered instance stops here, so a duplicate neither fetches nor
  // writes the store.
  if (instance != this) return;
  dependencyStatus = service.CheckAndFixDependencies();
  // On this return LoadData has not run, so the fields still hold what they had before Start and
  // isReady stays false.
  if (dependencyStatus != LocalRemoteConfig::Dependencies::Available) {
    engine::Log("Could not resolve all remote configuration dependencies: unavailable");
    return;
  }
  // Must come before SetDefaults, which copies the fields: in the other order the service would
  // get the built-in defaults instead of the stored values.
  LoadData();
  service.SetDefaults({{kAdsTime, ads_time}, {kForceAds, force_ads}, {kBanner, banner}});
  engine::LogDiagnostic("RemoteConfig configured and ready!");
  // Set before the fetch, so it says that the defaults are in place, not that remote values have
  // arrived.
  isReady = true;
  FetchDataAsync();
}

void RemoteConfigControl::LoadData() {
  if (!engine::PreferenceStore::HasCurrent()) return;
  const engine::PreferenceStore& store = engine::PreferenceStore::Current();
  ads_time = store.GetInt(kStoredAdsTime, DEFAULTADSTIME);
  force_ads = store.GetInt(kStoredForceAds, DEFAULTFORCEADS);
  banner = store.GetInt(kStoredBanner, DEFAULTBANNER);
}

void RemoteConfigControl::SaveData() const {
  if (!engine::PreferenceStore::HasCurrent()) return;
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  store.SetInt(kStoredAdsTime, ads_time);
  store.SetInt(kStoredForceAds, force_ads);
  store.SetInt(kStoredBanner, banner);
}

void RemoteConfigControl::FetchDataAsync() {
  engine::LogDiagnostic("Fetching data...");
  // Despite the name, the result is handled in the same call: when FetchDataAsync returns,
  // FetchComplete has already run.
  FetchComplete(service.Fetch());
}

void RemoteConfigControl::FetchComplete(const LocalRemoteConfig::FetchResult& task) {
  using R = LocalRemoteConfig;
  // The outcome is logged and nothing more; the status in the second switch decides whether the
  // values change.
  switch (task.outcome) {
    case R::Outcome::Canceled: engine::LogDiagnostic("Fetch canceled."); break;
    case R::Outcome::Faulted: engine::LogDiagnostic("Fetch encountered an error."); break;
    case R::Outcome::Completed: engine::LogDiagnostic("Fetch completed successfully!"); break;
  }
  switch (task.status) {
    case R::Status::Success:
      service.Activate();
      engine::LogDiagnostic("Remote data loaded and ready (last fetch time " + task.fetchTime + ").");
      RefrectProperties();
      break;
    case R::Status::Failure:
      if (task.failure == R::Failure::Throttled)
        engine::LogDiagnostic("Fetch throttled until " + task.throttledUntil);
      else
        engine::LogDiagnostic("Fetch failed for unknown reason");
      break;
    case R::Status::Pending: engine::LogDiagnostic("Latest Fetch call still pending."); break;
  }
}

void RemoteConfigControl::RefrectProperties() {
  ads_time = Truncate(service.GetDouble(kAdsTime));
  force_ads = Truncate(service.GetDouble(kForceAds));
  banner = Truncate(service.GetDouble(kBanner));
  SaveData();
}

// NaN is tested first because it would fail both range comparisons and reach the cast, which is
// undefined for it. Otherwise 2.9 gives 2, -2.9 gives -2, and 1e12 or infinity gives INT_MAX.
int RemoteConfigControl::Truncate(double value) {
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(t);
}

}  // namespace tumbleberry
