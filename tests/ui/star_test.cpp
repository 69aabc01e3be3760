// The drifting menu star: it moves left at its speed and, past x = -48,
// comes back 96 units to the right at the same height.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/GameFixture.h"
#include "ui/Star.h"

namespace ui_test {
namespace {

class StarTest : public testing_support::GameTest {
 protected:
  StarTest() { rt_.AddSystem(std::make_unique<engine::PhysicsWorld>()); }
};

TEST_F(StarTest, DriftsLeftAndWrapsRoundPastTheLeftEdge) {
  engine::GameObject* o = rt_.CreateObject("Star");
  o->transform().localPosition = {-46, 5, 0};
  o->AddComponent<tumbleberry::Star>().speed = 2;
  Frames(45);
  EXPECT_NEAR(o->transform().localPosition.x, -47.5f, 0.1f);
  Frames(30);
  EXPECT_NEAR(o->transform().localPosition.x, 47.5f, 0.1f);
  EXPECT_FLOAT_EQ(o->transform().localPosition.y, 5);
  Frames(60);
  EXPECT_NEAR(o->transform().localPosition.x, 45.5f, 0.1f);
}

}  // namespace
}  // namespace ui_test
