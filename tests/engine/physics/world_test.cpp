/*
 * Runs a bare Runtime with a PhysicsWorld and checks that a ball given 150 units per second has
 * covered 150 units after 50 frames of 0.02 s, one second in all.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

TEST(Smoke, BallFlies) {
  Runtime rt;
  rt.AddSystem(std::make_unique<PhysicsWorld>());
  GameObject* b = rt.CreateObject("ball");
  auto& rb = b->AddComponent<Rigidbody2D>();
  b->AddComponent<CircleCollider2D>();
  rb.SetVelocity({150, 0});
  for (int i = 0; i < 50; ++i) rt.Frame(0.02f);
  EXPECT_NEAR(b->transform().position().x, 150, 1e-2);
}
