/*
 * Drives AdManager from both ends and checks what comes out of the other. A fake service counts
 * the calls it receives and fires ad events on demand, while the fixture installs it before
 * creating the component and runs one frame. The tests then read the outcome from the fake's
 * counters, AdManager's static members, the engine's time scale or the preference store. The
 * service pointer, the pending reward and the time scale outlive a single component, so the
 * fixture puts them back after each test.
 */
#include "services/AdManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/CheckData.h"
#include "engine/core/Time.h"
#include "services/RemoteConfigControl.h"
#include "tests/support/GameFixture.h"
#include "ui/ScreenTransititon.h"

using namespace tumbleberry;

namespace {

// A service that counts what it is asked and reports what a test makes it report.
class FakeAdService : public AdService {
 public:
  std::string appKey;
  std::vector<std::string> units;
  int interstitialLoads = 0;
  int bannerLoads = 0;
  int bannerHides = 0;
  // While set, a load is answered with InterstitialLoadFailed inside the call itself, so the
  // manager hears of the failure before LoadInterstitial returns.
  bool failLoads = false;
  Listener listener;

  void Start(const std::string& key, const std::vector<std::string>& u) override {
    appKey = key;
    units = u;
  }
  void LoadInterstitial() override {
    ++interstitialLoads;
    if (failLoads) Emit(AdEvent::InterstitialLoadFailed);
  }
  bool IsRewardedVideoAvailable() const override { return false; }
  bool IsInterstitialReady() const override { return false; }
  void LoadBanner() override { ++bannerLoads; }
  void HideBanner() override { ++bannerHides; }
  void SetPaused(bool) override {}
  void SetListener(Listener l) override { listener = std::move(l); }
  // Does nothing until a listener is set. The impression is passed on as a plain pointer, so it
  // must live until the call returns, and it stays null for events sent without one.
  void Emit(AdEvent e, const AdImpression* i = nullptr) {
    if (listener) listener(e, i);
  }
};

class AdManagerTest : public testing_support::GameTest {
 protected:
  AdManagerTest() {
    AdManager::UseService(&service_);
    AdManager::rewarded = nullptr;
    ads_ = &rt_.CreateObject("AdManager")->AddComponent<AdManager>();
    Frames(1);
  }
  // The component is destroyed while the fake is still installed, because service_ is a member of
  // this class and dies before rt_, which belongs to the base. The time scale is reset since a
  // test may leave it changed for the next one.
  ~AdManagerTest() override {
    rt_.Destroy(&ads_->gameObject());
    Frames(1);
    AdManager::UseService(nullptr);
    AdManager::rewarded = nullptr;
    engine::Time::SetTimeScale(1);
  }
  FakeAdService service_;
  AdManager* ads_ = nullptr;
};

TEST_F(AdManagerTest, ARewardedVideoIsGrantedAtOnceAndOnlyOnce) {
  int runs = 0;
  // Starts above zero so that the check below can tell a reset count from one that was never
  // touched.
  AdManager::timeAdsCount = 4;
  ads_->ShowRewardVideo([&] { ++runs; }, "try");
  EXPECT_EQ(runs, 1) << "no video, no delay";
  EXPECT_EQ(AdManager::timeAdsCount, 0);
  // The reward has already run, so this event must find nothing to grant. The 30 frames last 0.5
  // s, longer than the 0.3 s delay of a kept reward.
  service_.Emit(AdEvent::RewardedRewarded);
  Frames(30);
  EXPECT_EQ(runs, 1) << "a late reward event runs nothing again";

  // A reward kept for the service's own event runs once, 0.3 s after it.
  AdManager::rewarded = [&] { ++runs; };
  service_.Emit(AdEvent::RewardedRewarded);
  service_.Emit(AdEvent::RewardedRewarded);
  // 17 frames of 1/60 s make about 0.28 s, just short of the delay, and three more make about 0.33
  // s, just past it. The second event must not queue a second run.
  Frames(17);
  EXPECT_EQ(runs, 1);
  Frames(3);
  EXPECT_EQ(runs, 2);
  Frames(30);
  EXPECT_EQ(runs, 2);
}

TEST_F(AdManagerTest, AnOpenAdSlowsTheGameAndClosingItGivesBackTheScale) {
  for (auto [open, close] : {std::pair{AdEvent::InterstitialOpened, AdEvent::InterstitialClosed},
                             std::pair{AdEvent::RewardedOpened, AdEvent::RewardedClosed}}) {
    // A starting scale other than 1 tells a restored scale from one merely reset to 1. An open ad
    // takes a tenth of it: 0.5 becomes 0.05.
    engine::Time::SetTimeScale(0.5f);
    service_.Emit(open);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
    service_.Emit(close);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  }
}

TEST_F(AdManagerTest, TheServiceStartsWithTheSettingAndRetriesAFailedLoadTwice) {
  // Set after the fixture's first frame, yet all three loads fail, so the first load comes later
  // than that frame. One load and two retries fit into the 190 frames, a little over 3 s.
  service_.failLoads = true;
  Frames(60 * 3 + 10);
  EXPECT_EQ(service_.appKey, AdManager::DEFAULTADSID);
  EXPECT_EQ(service_.units, (std::vector<std::string>{"rewardedVideo", "interstitial", "banner"}));
  EXPECT_EQ(service_.interstitialLoads, 3);
  EXPECT_EQ(ads_->failTime, 3);
}

TEST_F(AdManagerTest, TheAdKeyComesFromTheSettingsFileAndIsNeverLogged) {
  testing_support::AssetCopy assets;
  assets.dir().Write("GameData/services.json", R"({"adsID": "k3y-from-file"})");
  std::string problem;
  EXPECT_EQ(AdManager::ReadAdsId(&problem), "k3y-from-file");
  EXPECT_EQ(problem, "");
  for (const char* bad : {"{", R"({"adsID": 7})", R"({"adsID": ""})", "[]"}) {
    assets.dir().Write("GameData/services.json", bad);
    EXPECT_EQ(AdManager::ReadAdsId(&problem), AdManager::DEFAULTADSID) << bad;
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // problem text begins with the file's name.
    EXPECT_EQ(problem.rfind("GameData/services.json: ", 0), 0u) << problem;
  }
  std::filesystem::remove(assets.dir() / "GameData/services.json");
  EXPECT_EQ(AdManager::ReadAdsId(&problem), AdManager::DEFAULTADSID);
  EXPECT_EQ(problem, "GameData/services.json: missing");
  std::vector<std::string> checked = CheckAllData();
  EXPECT_NE(std::find(checked.begin(), checked.end(), "GameData/services.json: missing"), checked.end())
      << "--check-data names the file";

  // A whole start with the desktop service, its log kept.
  assets.dir().Write("GameData/services.json", R"({"adsID": "k3y-from-file"})");
  std::string log = (storeDir_ / "run.log").string();
  engine::SetLogFile(log, false);
  AdManager::UseService(nullptr);
  rt_.Destroy(&ads_->gameObject());
  Frames(1);
  ads_ = &rt_.CreateObject("AdManager")->AddComponent<AdManager>();
  Frames(60 * 4);
  engine::SetLogFile("");
  EXPECT_EQ(ads_->adsID, "k3y-from-file");
  EXPECT_EQ(ads_->failTime, 3) << "a desktop has no interstitial to fill";
  // Read back only after the log has been moved off this file.
  std::ifstream in(log);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Guards the next check: a log without ad lines would also lack the key and prove nothing.
  EXPECT_NE(text.find("ads:"), std::string::npos);
  EXPECT_EQ(text.find("k3y"), std::string::npos);
}

TEST_F(AdManagerTest, RevenueAddsUpInTheStoreAndABadTotalStartsAgainFromZero) {
  // 0.125 is exact in binary, so two impressions add up to exactly 0.25 and the stored text has no
  // rounding digits.
  AdImpression imp{0.125, "exact", "net", "interstitial"};
  service_.Emit(AdEvent::ImpressionRecorded, &imp);
  service_.Emit(AdEvent::ImpressionRecorded, &imp);
  EXPECT_EQ(store_->GetString(AdManager::VALUECACHE), "0.25");
  store_->SetString(AdManager::VALUECACHE, "lots");
  // The stored total is picked up by a new component, so the old one has to go before the
  // unreadable text can have an effect.
  rt_.Destroy(&ads_->gameObject());
  Frames(1);
  ads_ = &rt_.CreateObject("AdManager")->AddComponent<AdManager>();
  Frames(1);
  EXPECT_EQ(ads_->adsValueCache, 0);
}

TEST_F(AdManagerTest, TheSceneFlowAsksForTheAdUnitAndTheBannerOnlyForAMatch) {
  auto& remote = rt_.CreateObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
  auto& cover = rt_.CreateObject("ScreenTransititon")->AddComponent<ScreenTransititon>();
  rt_.scenes().Register("Gameplay", [](engine::Runtime&) {});
  rt_.scenes().Register("MainMenu", [](engine::Runtime&) {});
  Frames(1);
  AdManager::forceAdsPosition = "stale";
  cover.OpenScene("Gameplay");
  EXPECT_EQ(AdManager::forceAdsPosition, "");
  EXPECT_EQ(service_.bannerLoads, 0) << "the remote banner value is 0";
  // The same scene is opened again with only this value changed, so the single banner load can
  // come from nothing else.
  remote.banner = 1;
  cover.OpenScene("Gameplay");
  EXPECT_EQ(service_.bannerLoads, 1);
  service_.Emit(AdEvent::BannerLoaded);
  cover.OpenScene("MainMenu");
  EXPECT_EQ(service_.bannerHides, 1);
  Frames(5);
}

}  // namespace
