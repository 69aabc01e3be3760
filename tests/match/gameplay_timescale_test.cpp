// Hit-stops, slow motion and the camera punch-in, and the layout rotation.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "match/Calc.h"
#include "match/TimeScale.h"
#include "match/Zoom.h"
#include "tests/support/GameFixture.h"

namespace gameplay_test {
namespace {

using namespace tumbleberry;
using engine::Time;

class TimeScaleTest : public testing_support::GameTest {
 protected:
  TimeScaleTest() {
    ts_ = &rt_.CreateObject("TimeScale")->AddComponent<TimeScale>();
    engine::GameObject* cam = rt_.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam_ = &cam->AddComponent<engine::Camera>();
    zoom_ = &cam->AddComponent<Zoom>();
  }
  ~TimeScaleTest() override { Time::SetTimeScale(1); }
  TimeScale* ts_;
  engine::Camera* cam_;
  Zoom* zoom_;
};

TEST_F(TimeScaleTest, FreezeRunsOnRealTime) {
  ts_->SetTimeScale(0, 0.1f);
  EXPECT_EQ(Time::timeScale(), 0);
  Frames(5);  // 0.083 s
  EXPECT_EQ(Time::timeScale(), 0);
  Frames(2);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TimeScaleTest, SlowMotionRunsOnGameTime) {
  ts_->SetTimeScale(0.3f, 0.2f);
  Frames(36);  // 0.6 s of real time is 0.18 s of game time
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  Frames(6);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TimeScaleTest, FreezeDuringSlowMotionIsRefused) {
  ts_->SetTimeScale(0.3f, 0.2f);
  ts_->SetTimeScale(0, 0.02f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  EXPECT_FLOAT_EQ(ts_->pendingScale(), 0.3f);
}

TEST_F(TimeScaleTest, SlowMotionDuringAFreezeTakesOverAtOnce) {
  ts_->SetTimeScale(0, 0.1f);
  ts_->SetTimeScale(0.3f, 0.2f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  Frames(12);  // past the freeze's end: the slow motion's timer is the one running
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
}

TEST_F(TimeScaleTest, SameRequestKeepsTheRunningTimer) {
  ts_->SetTimeScale(0.1f, 0.2f);
  Frames(60);  // 0.1 s of game time
  ts_->SetTimeScale(0.1f, 0.2f);
  Frames(66);  // the first timer ends after 2 s of real time in all
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(TimeScaleTest, PausedGameIsNotRestartedByAReset) {
  ts_->SetTimeScale(0, 0.05f);
  ts_->gamePaused = true;
  Frames(10);
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(TimeScaleTest, ZoomNarrowsTheViewAndComesBack) {
  EXPECT_FLOAT_EQ(zoom_->defaultSize, 13.5f);
  zoom_->ZoomTo(1.05f, 0.02f, 0.06f);
  EXPECT_FLOAT_EQ(zoom_->targetSize, 13.5f / 1.05f);
  Frames(2);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 13.5f / 1.05f);
  Frames(6);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 13.5f);
  EXPECT_FLOAT_EQ(cam_->transform().localScale.x, 1);
}

TEST_F(TimeScaleTest, ZoomResetWaitsOutAFreeze) {
  ts_->SetTimeScale(0, 0.5f);
  zoom_->ZoomTo(1.02f, 0.02f, 0.08f);
  Frames(20);  // game time stands, so the reset has not come
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 13.5f / 1.02f);
  Frames(20);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 13.5f);
}

TEST_F(TimeScaleTest, ZoomLeavesOtherCameraTweensRunning) {
  // A shake on the camera (as a wall hit gives) must still bring the camera home
  // when a zoom starts in the middle of it.
  engine::GameObject* camObj = &cam_->gameObject();
  bool shakeDone = false;
  rt_.tweens()
      .Move(camObj, engine::Vec3{0.5f, 0.5f, 0}, 0.05f)
      .SetId("Shake")
      .OnComplete([&] { shakeDone = true; });
  Frames(1);
  zoom_->ZoomTo(1.05f, 0.02f, 0.5f);
  Frames(5);
  EXPECT_TRUE(shakeDone);
  EXPECT_FLOAT_EQ(cam_->transform().localPosition.x, 0.5f);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 13.5f / 1.05f);
}

TEST(CalcTest, RotatePointTurnsCounterClockwise) {
  engine::Vec2 p = Calc::RotatePoint({0, 0}, {0, 1}, 90);
  EXPECT_NEAR(p.x, -1, 1e-6f);
  EXPECT_NEAR(p.y, 0, 1e-6f);
  p = Calc::RotatePoint({2, 3}, {2, 5}, -90);
  EXPECT_NEAR(p.x, 4, 1e-5f);
  EXPECT_NEAR(p.y, 3, 1e-5f);
}

}  // namespace
}  // namespace gameplay_test
