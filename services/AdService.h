#pragma once
// What the game needs of an ad-mediation service: start it with the
// application key, load and ask after ads, pass on pause, and report what
// happens through one listener (AdManager's handler table).
#include <functional>
#include <string>
#include <vector>

namespace tumbleberry {

enum class AdEvent {
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialShown,
  InterstitialShowFailed,
  InterstitialClicked,
  InterstitialClosed,
  RewardedOpened,
  RewardedClosed,
  RewardedAvailabilityChanged,
  RewardedStarted,
  RewardedEnded,
  RewardedRewarded,
  RewardedShowFailed,
  BannerLoaded,
  ImpressionRecorded,
};

// What the service reports of an impression that earned something.
struct AdImpression {
  double revenue = 0;
  std::string precision;
  std::string adNetwork;
  std::string adUnit;
};

class AdService {
 public:
  using Listener = std::function<void(AdEvent, const AdImpression*)>;
  virtual ~AdService() = default;
  // Starts the service for `units` (in order), with network-state tracking and
  // its integration check. `appKey` is a setting; no one logs it.
  virtual void Start(const std::string& appKey, const std::vector<std::string>& units) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void SetListener(Listener listener) = 0;
};

}  // namespace tumbleberry
