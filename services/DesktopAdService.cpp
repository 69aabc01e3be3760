/*
 * Stands in for an ad network by logging the unit count and failing each interstitial load
 * synchronously, inside the LoadInterstitial call.
 */
#include "services/DesktopAdService.h"

#include "engine/core/Log.h"

namespace tumbleberry {

void DesktopAdService::Start(const std::string& /*appKey*/, const std::vector<std::string>& units) {
  engine::LogDiagnostic("ads: " + std::to_string(units.size()) + " ad units, none shown on a desktop");
}

void DesktopAdService::LoadInterstitial() {
  if (listener_) listener_(AdEvent::InterstitialLoadFailed, nullptr);
}

}  // namespace tumbleberry
