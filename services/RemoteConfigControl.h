#pragma once
// Three ad-timing values from the remote-configuration service, with copies
// in the preference store so that the last fetched ones hold until the next
// fetch succeeds. Kept for the whole run.
#include <string>

#include "engine/core/Component.h"
#include "services/LocalRemoteConfig.h"

namespace tumbleberry {

class RemoteConfigControl : public engine::Component {
 public:
  static inline RemoteConfigControl* instance = nullptr;
  static constexpr int DEFAULTADSTIME = 10;
  static constexpr int DEFAULTFORCEADS = 1;
  static constexpr int DEFAULTBANNER = 0;

  int ads_time = DEFAULTADSTIME;
  int force_ads = DEFAULTFORCEADS;
  int banner = DEFAULTBANNER;
  bool isReady = false;
  LocalRemoteConfig::Dependencies dependencyStatus = LocalRemoteConfig::Dependencies::Unavailable;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadData();
  void SaveData() const;
  void FetchDataAsync();
  void FetchComplete(const LocalRemoteConfig::FetchResult& task);
  void RefrectProperties();

  // A remote number as the game keeps it: truncated toward zero, held to the int range.
  static int Truncate(double value);

  LocalRemoteConfig service;
};

}  // namespace tumbleberry
