/*
 * Checks that analytics calls become lines of JSON in a local file, and only while the player's
 * consent is on. The fixture fixes the wall clock, so timestamps can be compared as text, and
 * loads a save whose analyticsOn flag is the switch. Tests flip that flag, make calls through
 * Constant and parse the file back from AnalyticsLog::Path().
 */
#include "services/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/GameData.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "services/WallClock.h"
#include "services/corvane/Constant.h"
#include "tests/support/GameFixture.h"

using namespace tumbleberry;
using Corvane::Constant;

namespace {

class AnalyticsTest : public testing_support::GameTest {
 protected:
  AnalyticsTest() : clock_(WallClock::At(2026, 12, 25, 20, 15, 5)) {
    WallClock::Use(&clock_);
    rt_.CreateObject("GameData")->AddComponent<GameData>();
    rt_.CreateObject("TextData")->AddComponent<TextData>();
    save_ = &rt_.CreateObject("SaveData")->AddComponent<SaveData>();
    save_->Load();
  }
  // Runs before clock_ is destroyed, so WallClock is not left pointing at a dead object.
  ~AnalyticsTest() override { WallClock::Use(nullptr); }

  static void EveryCall() {
    Constant::SendUserProperty("fighter", "ORLAN");
    Constant::LogAnalyticsEvent("match_start");
    Constant::LogAnalyticsEvent("menu", {{"item", "versus"}});
    Constant::LogEventWithParams("revenue", {Constant::MakeParam("value", 0.25), Constant::MakeParam("count", int64_t{3})});
    Constant::LogAdsImpression(true, "try", false);
  }
  // Uses ordered_json because the plain json type sorts keys by name, which would hide a wrong
  // parameter order. A missing file gives no lines, and a malformed line throws and so fails the
  // test.
  std::vector<nlohmann::ordered_json> Lines() const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(AnalyticsLog::Path());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }
  bool FileExists() const { return std::filesystem::exists(AnalyticsLog::Path()); }

  FixedWallClock clock_;
  SaveData* save_ = nullptr;
};

TEST_F(AnalyticsTest, NothingIsWrittenWithoutConsent) {
  EXPECT_FALSE(save_->data.analyticsOn) << "off on a fresh install";
  EveryCall();
  EXPECT_FALSE(FileExists());

  // Consent given and taken back: only the calls in between are written.
  save_->data.analyticsOn = true;
  Constant::LogAnalyticsEvent("while_on");
  save_->data.analyticsOn = false;
  EveryCall();
  // Stops the test here on a wrong count, since the next line indexes the first entry.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]["event"], "while_on");
}

TEST_F(AnalyticsTest, WithConsentEveryCallIsOneJsonLineWithItsParametersInOrder) {
  save_->data.analyticsOn = true;
  EveryCall();
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].dump(), R"({"time":"2026-12-25 20:15:05","user_property":"fighter","value":"ORLAN"})");
  EXPECT_EQ(lines[1].dump(), R"({"time":"2026-12-25 20:15:05","event":"match_start","params":{}})");
  EXPECT_EQ(lines[2]["params"].dump(), R"({"item":"versus"})");
  // The integer must stay 3 and not turn into 3.0, so the two kinds of parameter keep their types.
  EXPECT_EQ(lines[3]["params"].dump(), R"({"value":0.25,"count":3})");
  EXPECT_EQ(lines[4]["event"], "ads_impress");
  EXPECT_EQ(lines[4]["params"].dump(),
            R"({"action_name":"ads_reward","status_Ad_position":"try","status_Ads":"False","status_internet":"1","status_remove_ads":"0"})");
  // Bytes that are not UTF-8 do not stop the line.
  Constant::LogAnalyticsEvent("odd", {{"name", std::string("\xff\xfe", 2)}});
  // Lines() parses the whole file again, so this also shows that the sixth line is valid JSON
  // despite the odd bytes.
  EXPECT_EQ(Lines().size(), 6u);
}

TEST_F(AnalyticsTest, ConsentIsKeptAcrossRestartsAndClearedWithTheSave) {
  save_->data.analyticsOn = true;
  save_->Save();
  save_->Load();
  EXPECT_TRUE(save_->data.analyticsOn);
  save_->ResetData();
  EXPECT_FALSE(save_->data.analyticsOn);
  // Loading again shows that the reset reached the stored save and not just the copy in memory.
  save_->Load();
  EXPECT_FALSE(save_->data.analyticsOn);
}

}  // namespace
