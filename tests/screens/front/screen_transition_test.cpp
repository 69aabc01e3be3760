// The cover between scenes: when it moves, what it loads, what it records.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "screens/front/BootScene.h"
#include "ui/ScreenTransititon.h"
#include "tests/support/GameFixture.h"

namespace transition_test {
namespace {

using namespace tumbleberry;

class TransitionTest : public testing_support::GameTest {
 protected:
  TransitionTest() {
    for (const char* s : {"First", "Next"})
      rt_.scenes().Register(s, [this, s](engine::Runtime& r) {
        CreatePersistentManagers(r);
        r.CreateObject(std::string(s) + "Marker");
        ++builds_[s];
      });
    CreatePersistentManagers(rt_);
    tr_ = ScreenTransititon::instance;  // one of the run's managers
    rt_.scenes().LoadNow("First");
  }
  float CoverX() const { return tr_->transform().position().x; }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  ScreenTransititon* tr_;
  std::map<std::string, int> builds_;
};

TEST_F(TransitionTest, CloseCoversAfterItsDelayThenLoadsTheScene) {
  tr_->Close("Next", 0.5f, ScreenTransititon::NORMAL);
  EXPECT_EQ(GameData::instance->prevLoadedScene, "First");
  EXPECT_FLOAT_EQ(CoverX(), ScreenTransititon::COVERX);
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(CoverX(), ScreenTransititon::COVERX);
  Seconds(0.7f);
  EXPECT_LT(CoverX(), ScreenTransititon::COVERX);
  EXPECT_GT(CoverX(), 0);
  EXPECT_EQ(rt_.scenes().activeName(), "First");
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(CoverX(), 0);
  Seconds(0.2f);
  EXPECT_EQ(rt_.scenes().activeName(), "Next");
  EXPECT_EQ(builds_["Next"], 1);
  EXPECT_EQ(ScreenTransititon::instance, tr_);  // it survives the load
}

TEST_F(TransitionTest, OpenUncoversToTheLeftAndResetsTheType) {
  tr_->Close("Next", 0, ScreenTransititon::HOWTO);
  EXPECT_EQ(tr_->type, ScreenTransititon::HOWTO);
  tr_->Open();
  EXPECT_EQ(tr_->type, ScreenTransititon::NORMAL);
  EXPECT_FALSE(tr_->isClosed);
  Seconds(1.3f);
  EXPECT_FLOAT_EQ(CoverX(), -ScreenTransititon::COVERX);
  // Open cancels the close: nothing is loaded.
  Seconds(1);
  EXPECT_EQ(rt_.scenes().activeName(), "First");
}

TEST_F(TransitionTest, ASecondTransitionRemovesItself) {
  auto& copy = rt_.CreateObject("Copy")->AddComponent<ScreenTransititon>();
  Frames(1);
  EXPECT_EQ(ScreenTransititon::instance, tr_);
  EXPECT_NE(ScreenTransititon::instance, &copy);
  EXPECT_EQ(rt_.Find("Copy"), nullptr);
}

}  // namespace
}  // namespace transition_test
