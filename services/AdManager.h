#pragma once
// The game's three ad hooks (a rewarded video, the interstitial "ad unit" and
// a banner) over the platform's ad service. On a desktop nothing is ever
// shown: a rewarded video is granted at once, the other hooks show nothing.
// Kept for the whole run.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "services/AdService.h"

namespace tumbleberry {

class AdManager : public engine::Component {
 public:
  static inline AdManager* instance = nullptr;
  static inline std::function<void()> rewarded;
  static inline bool canForceAds = true;
  static inline int timeAdsCount = 0;
  static inline std::string forceAdsPosition;
  static inline std::string rewardAdsPosition;
  // Where the application key is set, and the key when the file does not say.
  static constexpr const char* SETTINGS = "GameData/services";
  static constexpr const char* DEFAULTADSID = "4c0b8a3f2";
  static constexpr const char* VALUECACHE = "valueCache";
  static constexpr float INITADSDELAY = 2;
  static constexpr float INITINTERDELAY = 1;
  static constexpr float REWARDDELAY = 0.3f;
  static constexpr float OPENEDTIMESCALE = 0.05f;

  bool isInterLoaded = false;
  float tmp_timescale = 1;
  std::string adsID = DEFAULTADSID;
  double adsValueCache = 0;
  bool haveBanner = false;
  bool canShowAds = true;
  int failTime = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Runs `actionDone` once, at once: a desktop has no video to wait for.
  void ShowRewardVideo(const std::function<void()>& actionDone, const std::string& position);
  void ShowAdUnit(const std::string& position);
  void InitBanner();
  void HideBanner();
  bool IsReady() const;
  bool IsReadySkip() const;
  // canShowAds after the remote `ads_time` in seconds of real time.
  void ActiveShowAds();
  void OnApplicationPause(bool paused);

  // The handler table: what each event of the service does.
  void OnAdEvent(AdEvent event, const AdImpression* impression);

  // The service in use (not owned); nullptr goes back to the desktop one.
  static void UseService(AdService* service);
  static AdService& Service();
  // The application key of the settings file, else the default; never logged.
  // A file it cannot use is logged, or handed to `problem` when given.
  static std::string ReadAdsId(std::string* problem = nullptr);

 private:
  void InitAds();
  void InitInter();
  void GetReward();
  void ImpressionRevenue(const AdImpression& impression);
  static double ReadValueCache();
};

}  // namespace tumbleberry
