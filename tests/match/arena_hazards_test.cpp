// Asteroids break down in seven stages under fast balls and drift on their
// own; bumpers bounce the ball and play their hit; gems take a team colour.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Asteroid.h"
#include "match/Bumper.h"
#include "match/Gem.h"
#include "tests/match/ArenaFixture.h"

namespace arena_test {
namespace {

// Adds a rock maker to the arena fixture. The rocks keep their random first push, so tests that
// need one at rest must clear its velocity and spin themselves.
class HazardTest : public ArenaTest {
 protected:
  // The returned pointer goes stale once the rock is destroyed, so a test that kills one has to
  // watch it through an ObjectRef.
  Asteroid* MakeAsteroid(Vec2 pos) {
    Asteroid* a = AsteroidTemplate().Instantiate(pos)->GetComponent<Asteroid>();
    return a;
  }
};

TEST_F(HazardTest, AsteroidPictureAndColliderFollowItsHitPoints) {
  Asteroid* a = MakeAsteroid({0, 0});
  EXPECT_EQ(a->hp, 14);
  struct Stage {
    int hp;
    int stage;
  };
  // Two hit points make a stage, counted as (14 - hp) / 2 in whole numbers: 13 gives 0, 12 and 11
  // give 1, 3 gives 5, and both 2 and 1 give 6.
  for (Stage s : {Stage{14, 0}, Stage{13, 0}, Stage{12, 1}, Stage{11, 1}, Stage{8, 3}, Stage{3, 5}, Stage{2, 6},
                  Stage{1, 6}}) {
    a->SetHP(s.hp);
    EXPECT_EQ(a->stage(), s.stage) << "hp " << s.hp;
    EXPECT_EQ(a->sr->sprite, "asteroid_" + std::to_string(s.stage));
    for (size_t i = 0; i < a->colliders.size(); ++i)
      EXPECT_EQ(a->colliders[i]->enabled, static_cast<int>(i) == s.stage) << "hp " << s.hp << " collider " << i;
  }
  // Taken while the rock still exists. At 0 points its hp can still be read, because the removal
  // waits for the step; after that only the reference may be asked.
  engine::ObjectRef ref(&a->gameObject());
  a->SetHP(0);
  EXPECT_EQ(a->hp, 0);
  Step();
  EXPECT_FALSE(ref);
}

TEST_F(HazardTest, AsteroidDriftsAndSpinsFromItsOnePush) {
  engine::Random::SetSeed(7);
  Asteroid* a = MakeAsteroid({5, 5});
  Step(50);
  EXPECT_GT(a->rb->velocity().Length(), 0.f);
  EXPECT_LE(a->rb->velocity().Length(), a->maxSpeed);
  EXPECT_NE(a->rb->angularVelocity(), 0.f);
  Vec2 v = a->rb->velocity();
  Step(10);
  EXPECT_NEAR(a->rb->velocity().x, v.x, 1e-3f);  // no push after the first
  EXPECT_NEAR(a->rb->velocity().y, v.y, 1e-3f);
}

// The one push is given at a world point near the middle of the arena, so its
// spin depends on where the rock starts.
TEST_F(HazardTest, AsteroidSpinComesFromAPushAtAWorldPoint) {
  for (Vec2 at : {Vec2{0, 0}, Vec2{15, 10}, Vec2{-18, -8}}) {
    // Replays the rock's own draws. The same seed and the same order (force x, force y, point x,
    // point y, as braces evaluate left to right) give the same numbers, so a draw added or moved
    // in the rock's start would break this prediction.
    engine::Random::SetSeed(11);
    Vec2 force{engine::Random::Range(-20.f, 20.f), engine::Random::Range(-20.f, 20.f)};
    Vec2 point{engine::Random::Range(-2.f, 2.f), engine::Random::Range(-2.f, 2.f)};
    engine::Random::SetSeed(11);
    Asteroid* a = MakeAsteroid(at);
    Vec2 arm = point - at;
    float inertia = 0.5f * 1.2f * 1.2f;  // per unit of mass, the whole rock's collider
    // The turning force is the cross product of arm and force, applied for one step. With arm (1,
    // 0) and force (0, 10) that is 10 * 0.02 / 0.72 = 0.278 rad/s, or about 15.9 degrees a second.
    float spin = (arm.x * force.y - arm.y * force.x) * engine::Time::fixedDeltaTime / inertia * engine::kRad2Deg;
    // Read with no step in between, so the push must already have been given when MakeAsteroid
    // returns. The tolerance is 1% of the spin, but never below 0.01.
    EXPECT_NEAR(a->rb->angularVelocity(), spin, 1e-2f * std::max(1.f, std::fabs(spin))) << at.x << "," << at.y;
    EXPECT_NEAR(a->rb->velocity().x, force.x * engine::Time::fixedDeltaTime, 1e-4f);
    a->rb->SetAngularVelocity(0);
    a->rb->SetVelocity({});
    // The step after this carries out the removal, so the next rock starts in an arena without
    // this one.
    engine::Runtime::Current().Destroy(&a->gameObject());
    Step();
  }
}

struct AsteroidHitCase {
  const char* name;
  float ballSpeed;
  bool power;
  int hpAfter;
};
void PrintTo(const AsteroidHitCase& c, std::ostream* os) { *os << c.name; }

class AsteroidHit : public HazardTest, public ::testing::WithParamInterface<AsteroidHitCase> {};

TEST_P(AsteroidHit, OnlyAFastBallBreaksIt) {
  const AsteroidHitCase& hc = GetParam();
  Asteroid* a = MakeAsteroid({6, 0});
  // Clears the random push, or the rock could drift out of the ball's straight path.
  a->rb->SetVelocity({});
  a->rb->SetAngularVelocity(0);
  Ball* ball = MakeBall({0, 0}, {hc.ballSpeed, 0}, Team::PURPLE);
  if (hc.power) ball->SetPowerBall(true);
  StepUntilTurned(ball, 60);
  // Proves that the ball met the rock. Without it the slow case would also pass on a miss, since
  // it expects all 14 points to remain.
  ASSERT_LT(ball->Velocity().x, 0.f);
  EXPECT_EQ(a->hp, hc.hpAfter);
}

// A ball at 15 takes nothing, while one at 60 takes its attack value: 1 normally, leaving 13, and
// 2 as a power ball, leaving 12.
INSTANTIATE_TEST_SUITE_P(Speeds, AsteroidHit,
                         ::testing::Values(AsteroidHitCase{"Slow", 15, false, 14},
                                           AsteroidHitCase{"Fast", 60, false, 13},
                                           AsteroidHitCase{"PowerBall", 60, true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardTest, AsteroidMaxSpeedHoldsAfterAHardHit) {
  Asteroid* a = MakeAsteroid({6, 0});
  Ball* ball = MakeBall({0, 0}, {150, 0}, Team::PURPLE);
  (void)ball;
  Step(20);
  // The margin covers rounding in the length; the limit itself is the rock's own maxSpeed.
  EXPECT_LE(a->rb->velocity().Length(), a->maxSpeed + 1e-3f);
}

TEST_F(HazardTest, BumperBouncesTheBallAndPlaysItsHit) {
  GameObject* bumperObj = BumperTemplate().Instantiate({0, 4.1f});
  Bumper* bumper = bumperObj->GetComponent<Bumper>();
  EXPECT_EQ(bumperObj->tag, "Bumper");
  Ball* ball = MakeBall({-10, 4.1f}, {100, 0}, Team::YELLOW);
  StepUntilTurned(ball, 30);
  // The bumper costs the ball a tenth of its speed, 100 in and 90 out, and a head-on hit must not
  // turn it aside.
  EXPECT_NEAR(ball->Velocity().x, -90, 1e-2f);
  EXPECT_NEAR(ball->Velocity().y, 0, 1e-2f);
  EXPECT_EQ(bumper->anim->currentState(), "hit");
}

TEST_F(HazardTest, GemTakesItsTeamsColour) {
  Gem* gem = GemTemplate().Instantiate({0, 0})->GetComponent<Gem>();
  gem->SetTeam(Purple());
  // The pictures are numbered 0 for purple and 1 for yellow, the order of the minion lists, and
  // not by the team ids 1 and -1.
  EXPECT_EQ(gem->sr->sprite, "gem_0");
  gem->SetTeam(Yellow());
  EXPECT_EQ(gem->sr->sprite, "gem_1");
}

}  // namespace
}  // namespace arena_test
