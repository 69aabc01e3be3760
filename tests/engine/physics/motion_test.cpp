// Bodies move at the speeds the game gives them, bounce exactly, do not pass
// through walls, and follow the game's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <box2d/box2d.h>

#include "PhysicsScene.h"

using namespace physics_test;

namespace {

void ExpectNear(Vec2 a, Vec2 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

}  // namespace

namespace engine {
// Names the cases of the suites that take a bare velocity.
void PrintTo(const Vec2& v, std::ostream* os) { *os << v.x << "," << v.y; }
}  // namespace engine

class FreeFlight : public ::testing::TestWithParam<Vec2> {};

// Box2D would clamp these to 2 m per step if units were metres.
TEST_P(FreeFlight, KeepsSpeedAndCoversDistanceForOneSecond) {
  PhysicsScene s;
  Vec2 v = GetParam();
  GameObject* ball = s.Ball({0, 0}, v);
  s.Step(50);
  ExpectNear(Vel(ball), v, 1e-3f);
  ExpectNear(Pos(ball), v, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FreeFlight,
                         ::testing::Values(Vec2{150, 0}, Vec2{250, 0}, Vec2{0, -300}, Vec2{-212.1f, 212.1f}));

struct TunnelCase {
  const char* name;
  bool circle;         // the obstacle: a 0.9-radius circle, else a 0.5-thick wall
  Vec2 ballVelocity;
  Vec2 ballStart;
};
void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.name; }

class NoTunnel : public ::testing::TestWithParam<TunnelCase> {};

TEST_P(NoTunnel, FastBallBouncesBackFromThinObstacle) {
  const TunnelCase& tc = GetParam();
  PhysicsScene s;
  GameObject* obstacle;
  if (tc.circle) {
    obstacle = s.rt.CreateObject("Post");
    obstacle->transform().localPosition = Vec3{10, 0};
    obstacle->AddComponent<CircleCollider2D>().radius = 0.9f;
  } else {
    obstacle = s.Wall({10, 0}, {0.5f, 20});
  }
  GameObject* ball = s.Ball(tc.ballStart, tc.ballVelocity);
  ball->GetComponent<Rigidbody2D>()->SetBullet(true);
  auto& rec = s.Record(ball);
  float maxX = -1e9f;
  for (int i = 0; i < 15; ++i) {
    s.Step();
    maxX = std::max(maxX, Pos(ball).x);
  }
  // The obstacle's near surface is at 9.75 (wall) or 9.1 (circle); the ball's radius is 0.5.
  EXPECT_LT(maxX, tc.circle ? 9.1f : 9.75f);
  EXPECT_LT(Vel(ball).x, 0);
  EXPECT_NEAR(Vel(ball).Length(), tc.ballVelocity.Length(), 1e-2f);
  ASSERT_EQ(rec.enters.size(), 1u);
  EXPECT_EQ(rec.enters[0].gameObject, obstacle);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, NoTunnel,
                         ::testing::Values(TunnelCase{"wall", false, {300, 0}, {0, 0}},
                                           TunnelCase{"wallSlanted", false, {260, 150}, {0, -5}},
                                           TunnelCase{"circle", true, {300, 0}, {0, 0}},
                                           TunnelCase{"circleOffCentre", true, {300, 0}, {0, 0.6f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bullet flag is what keeps a fast ball out of another dynamic body.
TEST(NoTunnel, BulletDoesNotPassThroughThinDynamicBody) {
  PhysicsScene s;
  GameObject* plank = s.Wall({10, 0}, {0.5f, 6}, "Plank");
  auto& prb = plank->AddComponent<Rigidbody2D>();
  prb.SetMass(1000);
  GameObject* ball = s.Ball({0, 0}, {300, 0});
  ball->GetComponent<Rigidbody2D>()->SetBullet(true);
  s.Step(15);
  EXPECT_LT(Pos(ball).x, 9.75f);
  EXPECT_LT(Vel(ball).x, 0);
}

struct BounceCase {
  Vec2 velocity;
};
void PrintTo(const BounceCase& c, std::ostream* os) { *os << "velocity " << c.velocity.x << "," << c.velocity.y; }

class Bounce : public ::testing::TestWithParam<BounceCase> {};

// A ball of restitution 1 against a wall of 0 (max wins) and no friction
// mirrors its velocity; the Enter report already sees the new velocity.
TEST_P(Bounce, KeepsSpeedAndReportsAfterTheBounce) {
  Vec2 v = GetParam().velocity;
  PhysicsScene s;
  GameObject* wall = s.Wall({5, 0}, {1, 40});
  GameObject* ball = s.Ball({0, 0}, v);
  auto& br = s.Record(ball);
  auto& wr = s.Record(wall);
  for (int i = 0; i < 400 && br.enters.empty(); ++i) s.Step();
  ASSERT_EQ(br.enters.size(), 1u);
  const Collision2D& c = br.enters[0];
  Vec2 mirrored{-v.x, v.y};
  ExpectNear(c.velocity, mirrored, 1e-3f);
  ExpectNear(br.bodyVelocityAtEnter[0], mirrored, 1e-3f);
  ExpectNear(c.relativeVelocity, v, 1e-3f);
  ExpectNear(c.normal, {-1, 0}, 1e-4f);  // from the wall toward the ball
  ASSERT_GE(c.contactCount, 1);
  // Between the two surfaces: on the wall's face, give or take the overlap
  // Box2D leaves after a fast hit (3 slops, 0.12 u).
  EXPECT_NEAR(c.contacts[0].point.x, 4.5f, 0.075f);
  EXPECT_EQ(c.other, wall->GetComponent<Collider2D>());
  EXPECT_EQ(c.rigidbody, ball->GetComponent<Rigidbody2D>());
  EXPECT_EQ(c.otherRigidbody, nullptr);
  // The wall hears of the same hit, seen from its side.
  ASSERT_EQ(wr.enters.size(), 1u);
  ExpectNear(wr.enters[0].normal, {1, 0}, 1e-4f);
  ExpectNear(wr.enters[0].relativeVelocity, -v, 1e-3f);
  EXPECT_EQ(wr.enters[0].gameObject, ball);
  s.Step(20);
  EXPECT_NEAR(Vel(ball).Length(), v.Length(), 1e-3f);
  EXPECT_EQ(br.enters.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Bounce,
                         ::testing::Values(BounceCase{{100, 0}}, BounceCase{{250, 0}}, BounceCase{{5, 0}},
                                           BounceCase{{80, 60}}, BounceCase{{150, -149}}));

struct MaterialCase {
  float ballRestitution, wallRestitution, ballFriction, wallFriction;
  Vec2 after;  // velocity after hitting the wall at (60, 80)
};
void PrintTo(const MaterialCase& c, std::ostream* os) {
  *os << "restitution " << c.ballRestitution << "/" << c.wallRestitution << " friction " << c.ballFriction << "/"
      << c.wallFriction;
}

class MaterialCombine : public ::testing::TestWithParam<MaterialCase> {};

// Bounciness takes the larger of the two, friction the geometric mean.
TEST_P(MaterialCombine, BounceAndSlide) {
  const MaterialCase& m = GetParam();
  PhysicsScene s;
  GameObject* wall = s.Wall({5, 0}, {1, 80});
  auto& wc = *wall->GetComponent<Collider2D>();
  wc.restitution = m.wallRestitution;
  wc.friction = m.wallFriction;
  GameObject* ball = s.Ball({0, 0}, {60, 80});
  auto& bc = *ball->GetComponent<Collider2D>();
  bc.restitution = m.ballRestitution;
  bc.friction = m.ballFriction;
  s.Step(8);
  if (m.after.y == 80) {
    ExpectNear(Vel(ball), m.after, 1e-3f);
  } else {  // friction took some of the slide
    EXPECT_NEAR(Vel(ball).x, m.after.x, 1e-3f);
    EXPECT_LT(Vel(ball).y, 79);
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, MaterialCombine,
                         ::testing::Values(MaterialCase{1, 0, 0, 1, {-60, 80}}, MaterialCase{0, 1, 0, 1, {-60, 80}},
                                           MaterialCase{0.5f, 0, 0, 0, {-30, 80}},
                                           MaterialCase{1, 1, 1, 1, {-60, 0}}));

// What the ball does: lose a share of its speed when it hits a wall.
struct SpeedLoss : Component, CollisionHandler {
  void OnCollisionEnter2D(const Collision2D& c) override {
    auto* rb = gameObject().GetComponent<Rigidbody2D>();
    if (c.gameObject->tag == "Block") rb->SetVelocity(rb->velocity() * 0.9f);
  }
};

TEST(Bounce, HandlerCutsPostBounceSpeedAndItStaysCut) {
  PhysicsScene s;
  s.Wall({5, 0}, {1, 40});
  GameObject* ball = s.Ball({0, 0}, {100, 0});
  ball->AddComponent<SpeedLoss>();
  s.Step(10);
  ExpectNear(Vel(ball), {-90, 0}, 1e-3f);
  s.Step(10);
  ExpectNear(Vel(ball), {-90, 0}, 1e-3f);
}

// A step never reads the wall clock: Box2D's profile timer, which would, is
// replaced by one that reads zero (a fast bullet's time-of-impact searches
// read it too), so what Box2D reports of its step stays 0.
TEST(Motion, BoxStepsWithoutTheWallClock) {
  PhysicsScene s;
  s.Ball({0, 0}, {140, 60});
  s.Wall({3, 0}, {0.2f, 8});
  s.Step(20);
  const b2Profile& p = s.world.box2d().GetProfile();
  EXPECT_EQ(p.step, 0.f);
  EXPECT_EQ(p.solve, 0.f);
  EXPECT_EQ(p.solveTOI, 0.f);
}

TEST(Motion, NoStepsWhileTimeStands) {
  PhysicsScene s;
  GameObject* ball = s.Ball({0, 0}, {100, 0});
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  auto& rec = s.Record(zone);
  s.Step(1);
  Vec2 at = Pos(ball);
  size_t reports = rec.own.size();
  Time::SetTimeScale(0);
  s.Step(30);
  EXPECT_EQ(Pos(ball), at);
  EXPECT_EQ(rec.own.size(), reports);  // not even trigger stays
  Time::SetTimeScale(1);
  s.Step(1);
  EXPECT_NEAR(Pos(ball).x, at.x + 2, 1e-4f);
}

TEST(Motion, GameMovedTransformIsTakenAndVelocityKept) {
  PhysicsScene s;
  GameObject* ball = s.Ball({0, 0}, {50, 0});
  s.Step(2);
  ball->transform().localPosition = Vec3{99, 3, 7};  // off screen, as a hidden ball
  s.Step(1);
  ExpectNear(Pos(ball), {100, 3}, 1e-4f);
  EXPECT_EQ(ball->transform().position().z, 7);  // depth is the game's
  ExpectNear(Vel(ball), {50, 0}, 1e-4f);
}

TEST(Motion, KinematicMovePositionLandsExactlyAndPushesTheBallAside) {
  PhysicsScene s;
  GameObject* paddle = s.Wall({0, 0}, {1, 4}, "Paddle");
  auto& prb = paddle->AddComponent<Rigidbody2D>();
  prb.SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* ball = s.Ball({1.5f, 0}, {0, 0});
  s.Step(1);
  prb.MovePosition({0.6f, 0});
  s.Step(1);
  EXPECT_EQ(Pos(paddle), (Vec2{0.6f, 0}));
  EXPECT_EQ(prb.velocity(), (Vec2{0, 0}));
  s.Step(30);
  // Out of the paddle but for the slop Box2D allows (0.04 u).
  EXPECT_GT(Pos(ball).x, 1.1f + 0.5f - 0.05f);
  EXPECT_EQ(Pos(paddle), (Vec2{0.6f, 0}));
}

TEST(Motion, KinematicVelocityMovesTheTransform) {
  PhysicsScene s;
  GameObject* wall = s.Wall({0, 0}, {1, 4}, "BookWall");
  auto& rb = wall->AddComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  rb.SetVelocity({-20, 0});
  s.Step(10);
  ExpectNear(Pos(wall), {-4, 0}, 1e-4f);
}

TEST(Motion, ForcesImpulsesMassDampingGravity) {
  PhysicsScene s;
  auto& a = s.Ball({0, 0}, {})->GetComponent<Rigidbody2D>()[0];
  a.SetMass(2);
  a.AddImpulse({10, 0});  // before its body exists
  s.Step(1);
  ExpectNear(a.velocity(), {5, 0}, 1e-4f);
  a.AddImpulse({0, 4});
  ExpectNear(a.velocity(), {5, 2}, 1e-4f);
  a.AddForce({-100, 0});  // acts during one step of 0.02 s: dv = 100 / 2 * 0.02
  s.Step(1);
  ExpectNear(a.velocity(), {4, 2}, 1e-4f);

  GameObject* box = s.Wall({0, 20}, {2, 3}, "Crate");
  auto& crate = box->AddComponent<Rigidbody2D>();
  crate.SetUseAutoMass(true);
  s.Step(1);
  EXPECT_NEAR(crate.mass(), 6, 1e-2f);  // density 1 per square unit

  s.world.SetGravity({0, -10});
  GameObject* fall = s.Ball({50, 0}, {});
  GameObject* floaty = s.Ball({60, 0}, {});
  floaty->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  GameObject* drag = s.Ball({70, 0}, {0, 0});
  drag->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  drag->GetComponent<Rigidbody2D>()->SetVelocity({100, 0});
  drag->GetComponent<Rigidbody2D>()->SetLinearDamping(1);
  s.Step(50);
  EXPECT_NEAR(Vel(fall).y, -10, 1e-3f);
  EXPECT_EQ(Vel(floaty), (Vec2{0, 0}));
  EXPECT_LT(Vel(drag).x, 40);
  EXPECT_GT(Vel(drag).x, 30);  // about 100 / e
}

namespace {

// A little match: two balls among four walls, a bumper and a trigger zone.
std::pair<std::vector<float>, std::vector<std::string>> RunMatch() {
  std::vector<std::string> log;  // outlives the scene, whose teardown still reports Exits
  PhysicsScene s;
  s.Record(s.Wall({0, 13.5f}, {48, 1}, "Top"), &log);
  s.Record(s.Wall({0, -13.5f}, {48, 1}, "Bottom"), &log);
  s.Record(s.Wall({24, 0}, {1, 27}, "Right"), &log);
  s.Record(s.Wall({-24, 0}, {1, 27}, "Left"), &log);
  GameObject* bumper = s.rt.CreateObject("Bumper");
  bumper->AddComponent<CircleCollider2D>().radius = 2;
  s.Record(s.Wall({5, 5}, {6, 6}, "Zone", true), &log);
  std::vector<GameObject*> balls = {s.Ball({-10, 1}, {137, 91}), s.Ball({10, -3}, {-173, 44}, 0.7f, "Ball2")};
  for (auto* b : balls) s.Record(b, &log);
  std::vector<float> trace;
  for (int i = 0; i < 300; ++i) {
    s.Step();
    for (auto* b : balls) {
      trace.push_back(Pos(b).x);
      trace.push_back(Pos(b).y);
      trace.push_back(Vel(b).x);
    }
  }
  return {trace, log};
}

}  // namespace

TEST(Determinism, SameCallsSameBitsAndSameReports) {
  auto [trace1, log1] = RunMatch();
  auto [trace2, log2] = RunMatch();
  ASSERT_EQ(trace1.size(), trace2.size());
  EXPECT_EQ(std::memcmp(trace1.data(), trace2.data(), trace1.size() * sizeof(float)), 0);
  EXPECT_EQ(log1, log2);
  EXPECT_GT(log1.size(), 20u);  // the run did bounce and cross the zone
}

// Box2D aborts on NaN input; a game bug must not take the process with it.
TEST(Motion, BrokenNumbersNeverReachBox2D) {
  const float nan = std::nanf("");
  PhysicsScene s;
  s.Wall({5, 0}, {1, 40});
  GameObject* ball = s.Ball({0, 0}, {10, 0});
  auto& rb = *ball->GetComponent<Rigidbody2D>();
  auto& c = *ball->GetComponent<CircleCollider2D>();
  s.Step(1);
  rb.SetVelocity({nan, 0});
  rb.AddForce({0, nan});
  rb.AddImpulse({nan, nan});
  rb.SetLinearDamping(-3);
  rb.SetMass(nan);
  c.friction = nan;
  c.density = -1;
  ball->transform().localPosition = Vec3{nan, 0};
  s.world.SetGravity({nan, 0});
  s.Step(2);
  ExpectNear(rb.velocity(), {10, 0}, 1e-4f);
  EXPECT_TRUE(std::isfinite(rb.position().x));
  ball->transform().localPosition = Vec3{1, 0};
  c.radius = nan;
  s.Step(1);
  EXPECT_FALSE(c.isSimulated());
  c.radius = 0.5f;
  s.Step(1);
  EXPECT_TRUE(c.isSimulated());
  EXPECT_FALSE(s.world.Raycast({nan, 0}, {1, 0}));
  EXPECT_EQ(s.world.OverlapCircle({0, 0}, nan), nullptr);
}
