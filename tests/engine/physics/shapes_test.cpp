// Shapes sit where their sizes, offsets and the object's scale put them, and
// the queries find them there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace physics_test;

// One probe of a case: a point in world coordinates, and whether a query there must find a
// collider.
struct PointCase {
  Vec2 point;
  bool inside;
};

// One row of the table. build receives a newly made object and gives it the collider, with every
// size, offset and turn the case needs. The name also becomes part of the test's name, so
// GoogleTest needs it unique and made of letters, digits or underscores.
struct ShapeCase {
  const char* name;
  std::function<void(GameObject*)> build;
  std::vector<PointCase> points;
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class ShapeSurface : public ::testing::TestWithParam<ShapeCase> {};

// Points just inside and just outside each surface (0.03 u either way, under
// Box2D's skin of 0.08 u, which the boxes must not add to their size).
TEST_P(ShapeSurface, OverlapPointFollowsTheDeclaredGeometry) {
  const ShapeCase& c = GetParam();
  PhysicsScene s;
  GameObject* o = s.rt.CreateObject(c.name);
  // No step runs between build and the probes, so the fields set after AddComponent must already
  // count when the first query is made.
  c.build(o);
  for (const PointCase& p : c.points)
    EXPECT_EQ(s.world.OverlapPoint(p.point) != nullptr, p.inside) << c.name << " at " << p.point.x << "," << p.point.y;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeSurface,
    ::testing::Values(
        ShapeCase{"Box",
                  [](GameObject* o) { o->AddComponent<BoxCollider2D>().size = {2, 1}; },
                  {{{0.97f, 0}, true}, {{1.03f, 0}, false}, {{0, 0.47f}, true}, {{0, 0.53f}, false}}},
        ShapeCase{"BoxTurnedAndOffset",
                  [](GameObject* o) {
                    auto& b = o->AddComponent<BoxCollider2D>();
                    b.size = {2, 1};
                    // The quarter turn swaps the box's sides: 2 x 1 becomes 1 wide and 2 high, so
                    // the faces lie at y = 1 and x = 3.5. The offset is not turned along with it,
                    // or the centre would be at (0, 3).
                    b.angle = 90;
                    b.offset = {3, 0};
                  },
                  {{{3, 0.97f}, true}, {{3, 1.03f}, false}, {{3.47f, 0}, true}, {{3.53f, 0}, false}}},
        ShapeCase{"CircleScaledByObject",
                  [](GameObject* o) {
                    // A circle cannot become an ellipse, so one factor has to serve both axes. The
                    // probes lie on y, where the scale of 1.5 alone would end the shape at 1.5 and
                    // miss the point at 1.97.
                    o->transform().localScale = Vec3{2, 1.5f, 1};
                    o->AddComponent<CircleCollider2D>().radius = 1;  // the larger axis wins: radius 2
                  },
                  {{{0, 1.97f}, true}, {{0, 2.03f}, false}}},
        ShapeCase{"MirroredOffset",
                  [](GameObject* o) {
                    // A negative scale mirrors the offset: 2 * -1 puts the centre at x = -2 and
                    // leaves nothing at x = 2.
                    o->transform().localScale = Vec3{-1, 1, 1};
                    auto& c = o->AddComponent<CircleCollider2D>();
                    c.offset = {2, 0};
                  },
                  {{{-2, 0}, true}, {{2, 0}, false}}},
        ShapeCase{"CapsuleVertical",
                  [](GameObject* o) { o->AddComponent<CapsuleCollider2D>().size = {1, 3}; },
                  {{{0, 1.47f}, true}, {{0, 1.53f}, false}, {{0.47f, 0}, true}, {{0.53f, 0}, false},
                   {{0.45f, 1.4f}, false}}},
        ShapeCase{"CapsuleHorizontalOnTurnedObject",
                  [](GameObject* o) {
                    // The object's turn stands the lying capsule upright: its half length of 1.5
                    // then runs along y and its half width of 0.5 along x.
                    o->transform().localRotation = 90;
                    auto& c = o->AddComponent<CapsuleCollider2D>();
                    c.size = {3, 1};
                    c.direction = CapsuleDirection2D::Horizontal;
                  },
                  {{{0, 1.47f}, true}, {{0, 1.53f}, false}, {{0.53f, 0}, false}}},
        ShapeCase{"ShortCapsuleIsACircle",
                  [](GameObject* o) { o->AddComponent<CapsuleCollider2D>().size = {2, 1}; },
                  {{{0.97f, 0}, true}, {{0, 0.97f}, true}, {{0, 1.03f}, false}}},
        ShapeCase{"ConcavePolygon",
                  [](GameObject* o) {  // an L: the top-right quarter is missing
                    // Box2D's polygon shapes are convex, so this outline cannot be a single one.
                    // Probes in both arms, (1, 3) and (3, 1), and in the corner that joins them
                    // show that no part of the L is lost, while (3, 3) shows that the notch stays
                    // open.
                    o->AddComponent<PolygonCollider2D>().points = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
                  },
                  {{{1, 3}, true}, {{3, 1}, true}, {{3, 3}, false}, {{1, 1}, true}}},
        ShapeCase{"RoundPolygonOfManyPoints",
                  [](GameObject* o) {
                    std::vector<Vec2> pts;
                    // Twenty points, 18 degrees apart on a circle of radius 2, are more than the 8
                    // vertices Box2D allows a polygon by default. Probes at the centre and near
                    // both sides would miss if some of the points were dropped.
                    for (int i = 0; i < 20; ++i)
                      pts.push_back({2 * std::cos(i * kPi / 10), 2 * std::sin(i * kPi / 10)});
                    o->AddComponent<PolygonCollider2D>().points = pts;
                  },
                  {{{0, 0}, true}, {{1.8f, 0}, true}, {{-1.8f, 0.3f}, true}, {{2.2f, 0}, false}}},
        ShapeCase{"DegeneratePolygonHasNoShape",
                  [](GameObject* o) { o->AddComponent<PolygonCollider2D>().points = {{0, 0}, {1, 1}, {2, 2}}; },
                  {{{1, 1}, false}}},
        ShapeCase{"ZeroSizeBoxHasNoShape",
                  [](GameObject* o) { o->AddComponent<BoxCollider2D>().size = {0, 3}; },
                  {{{0, 0}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider without a Rigidbody2D on its own object belongs to the body of its parent. The test
// follows one such collider while the body flies, while the arm moves on it, and after the arm
// leaves it.
TEST(Shapes, ChildColliderRidesOnItsParentsBody) {
  PhysicsScene s;
  GameObject* ball = s.Ball({0, 0}, {50, 0});
  GameObject* arm = s.rt.CreateObject("Arm", ball);
  arm->transform().localPosition = Vec3{0, 3};
  auto& c = arm->AddComponent<CircleCollider2D>();
  c.radius = 0.25f;
  // Ten steps at 50 units per second take the ball to x = 10, so one step is 0.02 s. The arm keeps
  // its local offset of 3 and ends at (10, 3).
  s.Step(10);
  EXPECT_EQ(c.attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
  EXPECT_EQ(s.world.OverlapPoint({10, 3}), &c);
  // The place where the arm started must be empty, or a shape was left behind.
  EXPECT_EQ(s.world.OverlapPoint({0, 3}), nullptr);

  // Moving the arm on the body, and then off it, carries the shape along.
  arm->transform().localPosition = Vec3{0, -3};
  // No step is made after the move, so the query itself must see the new local position.
  EXPECT_EQ(s.world.OverlapPoint({10, -3}), &c);
  EXPECT_EQ(s.world.OverlapPoint({10, 3}), nullptr);
  GameObject* post = s.rt.CreateObject("Post");
  post->transform().localPosition = Vec3{-20, 0};
  // Passing false keeps the local position of (0, -3) under the new parent, which puts the arm at
  // (-20, -3) in the world.
  arm->transform().SetParent(post, false);
  EXPECT_EQ(s.world.OverlapPoint({-20, -3}), &c);
  // The post has no Rigidbody2D, so the collider must let go of the ball's body.
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
}

// Fields are changed on a collider that already has a shape, and each query follows without a step
// in between.
TEST(Shapes, ChangedFieldsTakeEffect) {
  PhysicsScene s;
  GameObject* goal = s.rt.CreateObject("Goal");
  auto& ring = goal->AddComponent<CircleCollider2D>();
  ring.radius = 2;
  // The probe at 1.8 lies between the two radii: inside 2, outside 1.6.
  EXPECT_NE(s.world.OverlapPoint({1.8f, 0}), nullptr);
  ring.radius = 1.6f;  // the ring shrinks when hit
  EXPECT_EQ(s.world.OverlapPoint({1.8f, 0}), nullptr);
  goal->transform().localPosition = Vec3{5, 0};  // and follows its fighter
  // The point is 1.5 from the new centre at x = 5, just within the radius of 1.6.
  EXPECT_NE(s.world.OverlapPoint({6.5f, 0}), nullptr);
  ring.enabled = false;
  EXPECT_EQ(s.world.OverlapPoint({5, 0}), nullptr);
  // Switched on again so that only the inactive object can explain the next miss.
  ring.enabled = true;
  goal->SetActive(false);
  EXPECT_EQ(s.world.OverlapPoint({5, 0}), nullptr);
}

TEST(Shapes, BallBouncesOffAnEdge) {
  PhysicsScene s;
  GameObject* rail = s.rt.CreateObject("Rail");
  // The edge is a line without thickness. The ball covers 2 units in a step of 0.02 s and has to
  // be stopped at x = 5 rather than pass through.
  rail->AddComponent<EdgeCollider2D>().points = {{5, -10}, {5, 10}};
  GameObject* ball = s.Ball({0, 0}, {100, 0});
  s.Step(10);
  // The speed comes back whole and reversed: the bounce takes nothing from it.
  EXPECT_NEAR(Vel(ball).x, -100, 1e-3f);
}

// Three boxes of 2 x 2 in a row, with their faces at x = -1 and 1, 5 and 7, 11 and 13. The middle
// one is a trigger. Members are initialised in the order they are declared, so box, zone and far
// are also created in that order, which the queries' results rely on.
struct QueryScene : PhysicsScene {
  GameObject* box = Wall({0, 0}, {2, 2}, "Box");
  GameObject* zone = Wall({6, 0}, {2, 2}, "Zone", true);
  GameObject* far = Wall({12, 0}, {2, 2}, "Far");
  // Layer 5 is bit 1u << 5 in the query masks; the other two boxes keep their default layer.
  QueryScene() { far->GetComponent<Collider2D>()->layer = 5; }
};

TEST(Queries, OverlapCircleInCreationOrderWithMasksAndTriggers) {
  QueryScene s;
  // The circle spans x from 0 to 12 and so reaches into all three boxes.
  auto all = s.world.OverlapCircleAll({6, 0}, 6);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(&all[0]->gameObject(), s.box);
  EXPECT_EQ(&all[2]->gameObject(), s.far);
  EXPECT_EQ(s.world.OverlapCircleAll({6, 0}, 6, ~(1u << 5)).size(), 2u);
  EXPECT_EQ(s.world.OverlapCircle({6, 0}, 6, 1u << 5), s.far->GetComponent<Collider2D>());
  // From here on the zone is invisible to queries, which leaves box and far.
  s.world.queriesHitTriggers = false;
  EXPECT_EQ(s.world.OverlapCircleAll({6, 0}, 6).size(), 2u);
  EXPECT_EQ(s.world.OverlapCircle({3.5f, 0}, 1.45f), nullptr);  // reaches 2.05: a gap to the box's face at 1
  // This one reaches 3.5 - 2.55 = 0.95, just past the box's face at 1. It covers part of the zone
  // too, but triggers are still off, so the box is what it finds.
  EXPECT_NE(s.world.OverlapCircle({3.5f, 0}, 2.55f), nullptr);
}

TEST(Queries, RaycastHitsTheNearestSurface) {
  QueryScene s;
  // The direction has length 2 on purpose: distance must still come out in world units, 9 from x =
  // -10 to the face at -1, and fraction as 9 of the 20 allowed.
  RaycastHit2D hit = s.world.Raycast({-10, 0}, {2, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), s.box);
  EXPECT_NEAR(hit.point.x, -1, 0.01f);
  EXPECT_NEAR(hit.distance, 9, 0.01f);
  EXPECT_NEAR(hit.fraction, 9.f / 20, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

  hit = s.world.Raycast({20, 0.5f}, {-1, 0});  // from the right: the far box first
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), s.far);
  EXPECT_NEAR(hit.point.x, 13, 0.01f);

  // The zone is hit although it is a trigger, since queriesHitTriggers has not been turned off in
  // this scene.
  hit = s.world.Raycast({20, 0}, {-1, 0}, 100, ~(1u << 5));  // past the far box's layer, into the zone
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), s.zone);
  EXPECT_NEAR(hit.point.x, 7, 0.01f);

  // The ray ends at x = -1.5, half a unit before the box.
  EXPECT_FALSE(s.world.Raycast({-10, 0}, {1, 0}, 8.5f));  // stops short
  EXPECT_FALSE(s.world.Raycast({-10, 5}, {1, 0}));        // passes above
  EXPECT_FALSE(s.world.Raycast({-10, 0}, {0, 0}));        // no direction
  // The ray ends at x = 3, before the zone's face at 5, so the box it starts in is the only thing
  // it could report.
  hit = s.world.Raycast({0, 0}, {1, 0}, 3);  // from inside the box: the box is not hit
  EXPECT_FALSE(hit);
}
