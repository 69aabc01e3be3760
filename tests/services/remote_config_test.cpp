/*
 * Checks where the remote settings come from at each start: a local JSON file if it gives usable
 * values, otherwise the copies kept in the preference store, otherwise built-in defaults. Each
 * test prepares the file and the store, calls StartOnce and compares the control's three values.
 */
#include "services/RemoteConfigControl.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/GameFixture.h"

using namespace tumbleberry;

namespace {

class RemoteConfigTest : public testing_support::GameTest {
 protected:
  // One start of the game: the control reads the stored copies and the local file.
  RemoteConfigControl& StartOnce() {
    // There is no control before the first start. Later the old one is destroyed and given a frame
    // to go, so that two never run side by side.
    if (control_) rt_.Destroy(&control_->gameObject());
    Frames(1);
    control_ = &rt_.CreateObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
    Frames(1);
    return *control_;
  }
  void WriteFile(const std::string& text) { storeDir_.Write(LocalRemoteConfig::FILENAME, text); }
  // -99 is a value no test expects, so a key that was never written shows up as a mismatch.
  std::array<int, 3> Stored() const {
    return {store_->GetInt("remote_ads_time", -99), store_->GetInt("remote_force_ads", -99),
            store_->GetInt("remote_banner", -99)};
  }
  RemoteConfigControl* control_ = nullptr;
};

std::array<int, 3> Values(const RemoteConfigControl& c) { return {c.ads_time, c.force_ads, c.banner}; }

TEST_F(RemoteConfigTest, AFreshInstallReadsTheDefaultsUntilAFileGivesValuesForTheNextStart) {
  EXPECT_EQ(Values(StartOnce()), (std::array<int, 3>{10, 1, 0}));
  EXPECT_TRUE(control_->isReady);
  EXPECT_EQ(Stored(), (std::array<int, 3>{10, 1, 0}));

  // Dropping the fraction gives 7 and -2, where rounding down would give -3 for -2.5.
  WriteFile(R"({"ads_time": 7.9, "force_ads": -2.5, "banner": 1})");
  EXPECT_EQ(Values(StartOnce()), (std::array<int, 3>{7, -2, 1})) << "truncated toward zero";
  EXPECT_EQ(Stored(), (std::array<int, 3>{7, -2, 1}));

  std::filesystem::remove(storeDir_ / LocalRemoteConfig::FILENAME);
  EXPECT_EQ(Values(StartOnce()), (std::array<int, 3>{7, -2, 1})) << "the stored copies hold without a file";
}

TEST_F(RemoteConfigTest, ADamagedFileOrStoredCopyGivesTheLastGoodValues) {
  const std::vector<std::pair<std::string, std::array<int, 3>>> cases = {
      {"{", {30, 1, 0}},
      {"[7, 1, 0]", {30, 1, 0}},
      {"", {30, 1, 0}},
      {R"({"ads_time": 1e999})", {30, 1, 0}},  // too large for a double: the whole file is refused
      {R"({"ads_time": "ten", "banner": 2})", {30, 1, 2}},
      {R"({"ads_time": 1e12, "force_ads": -1e300, "banner": 0})", {INT_MAX, INT_MIN, 0}},
  };
  for (const auto& [text, want] : cases) {
    // Restored for every case, since a start also stores what it read. 30 differs from the default
    // of 10, so a result of 30 proves that the stored copy was used. A bad member falls back
    // alone: with "ten" the time stays 30 while the banner still becomes 2. Numbers beyond the int
    // range stop at its ends.
    store_->SetInt("remote_ads_time", 30);
    store_->SetInt("remote_force_ads", 1);
    store_->SetInt("remote_banner", 0);
    WriteFile(text);
    EXPECT_EQ(Values(StartOnce()), want) << text;
  }
  EXPECT_EQ(RemoteConfigControl::Truncate(-0.9), 0);

  // A stored copy of the wrong kind reads as missing.
  std::filesystem::remove(storeDir_ / LocalRemoteConfig::FILENAME);
  store_->SetString("remote_ads_time", "ten");
  // With no file and no usable copy, the built-in default of 10 is what remains.
  EXPECT_EQ(StartOnce().ads_time, 10);
}

}  // namespace
