#pragma once
// The desktop has no ads: the service starts, never has a video or an
// interstitial, and answers every interstitial load with "no fill". Nothing
// goes over the network.
#include <utility>

#include "services/AdService.h"

namespace tumbleberry {

class DesktopAdService : public AdService {
 public:
  void Start(const std::string& appKey, const std::vector<std::string>& units) override;
  void LoadInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return false; }
  bool IsInterstitialReady() const override { return false; }
  void LoadBanner() override {}
  void HideBanner() override {}
  void SetPaused(bool) override {}
  void SetListener(Listener listener) override { listener_ = std::move(listener); }

 private:
  Listener listener_;
};

}  // namespace tumbleberry
