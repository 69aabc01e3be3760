// Contact reports: when they come, to whom, and that handlers may change the
// world while they run.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "PhysicsScene.h"

using namespace physics_test;

namespace {

using Log = std::vector<std::string>;

// Keeps the lines of one kind of report ("tstay", ...) about `other`.
Log Only(const Log& log, const std::string& kind) {
  Log out;
  for (auto& l : log)
    if (l.find(" " + kind + " ") != std::string::npos) out.push_back(l);
  return out;
}

}  // namespace

TEST(Triggers, EnterOnceStayEveryStepExitOnce) {
  Log log;  // outlives the scene, whose teardown still reports Exits
  PhysicsScene s;
  GameObject* zone = s.Wall({5, 0}, {2, 2}, "Zone", true);
  s.Record(zone, &log);
  GameObject* ball = s.Ball({0, 0}, {20, 0});  // 0.4 u per step; overlaps for x in (3.5, 6.5)
  s.Record(ball, &log);
  s.Step(25);
  // The ball reaches x = 3.6 at step 9 and leaves after x = 6.4 at step 16.
  Log expected = {"9 Zone tenter Ball", "9 Ball tenter Zone"};
  for (int step = 10; step <= 16; ++step) {
    expected.push_back(std::to_string(step) + " Zone tstay Ball");
    expected.push_back(std::to_string(step) + " Ball tstay Zone");
  }
  expected.push_back("17 Zone texit Ball");
  expected.push_back("17 Ball texit Zone");
  EXPECT_EQ(log, expected);
  EXPECT_NEAR(Vel(ball).x, 20, 1e-4f);  // a trigger does not stop anything
}

struct Leave {
  const char* name;
  std::function<void(PhysicsScene&, GameObject*)> act;
  bool destroys;
  bool ballHearsExit;  // the leaving side's own handler still runs
};
void PrintTo(const Leave& c, std::ostream* os) { *os << c.name; }

class TriggerExitWhenLeaving : public ::testing::TestWithParam<Leave> {};

TEST_P(TriggerExitWhenLeaving, ZoneHearsOneExitAndNoMoreStays) {
  const Leave& c = GetParam();
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  auto& zr = s.Record(zone);
  GameObject* ball = s.Ball({0, 0}, {});
  auto& br = s.Record(ball);
  s.Step(3);
  ASSERT_EQ(Only(zr.own, "tenter").size(), 1u);
  ASSERT_EQ(Only(zr.own, "tstay").size(), 2u);
  zr.own.clear();
  c.act(s, ball);
  s.Step(3);
  EXPECT_EQ(Only(zr.own, "texit").size(), 1u);
  EXPECT_TRUE(Only(zr.own, "tstay").empty());
  EXPECT_TRUE(Only(zr.own, "tenter").empty());
  if (!c.destroys) {
    EXPECT_EQ(Only(br.own, "texit").size(), c.ballHearsExit ? 1u : 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerExitWhenLeaving,
    ::testing::Values(
        Leave{"Destroy", [](PhysicsScene& s, GameObject* b) { s.rt.Destroy(b); }, true, false},
        Leave{"DestroyImmediate", [](PhysicsScene& s, GameObject* b) { s.rt.DestroyImmediate(b); }, true, false},
        Leave{"SetActive", [](PhysicsScene&, GameObject* b) { b->SetActive(false); }, false, false},
        Leave{"DisableCollider", [](PhysicsScene&, GameObject* b) { b->GetComponent<Collider2D>()->enabled = false; },
              false, true},
        Leave{"StopSimulating",
              [](PhysicsScene&, GameObject* b) { b->GetComponent<Rigidbody2D>()->SetSimulated(false); }, false, true},
        Leave{"DestroyParent",
              [](PhysicsScene& s, GameObject* b) {
                GameObject* holder = s.rt.CreateObject("Holder");
                b->transform().SetParent(holder);
                s.rt.Destroy(holder);
              },
              true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, ComingBackEntersAgain) {
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  auto& zr = s.Record(zone);
  GameObject* ball = s.Ball({0, 0}, {});
  s.Step(2);
  ball->SetActive(false);
  s.Step(2);
  ball->SetActive(true);
  s.Step(2);
  EXPECT_EQ(zr.own, (Log{"1 Zone tenter Ball", "2 Zone tstay Ball", "3 Zone texit Ball", "5 Zone tenter Ball",
                         "6 Zone tstay Ball"}));
}

// Triggers keep their lists of what they may meet between steps; every change
// to what is simulated must reach those lists, on either side of the overlap.
TEST(Triggers, SeeEveryChangeToWhatIsSimulated) {
  Log log;
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  s.Record(zone, &log);
  s.Step(1);
  GameObject* ball = s.Ball({0, 0}, {});  // joins after the first step
  s.Step(1);
  Rigidbody2D* rb = ball->GetComponent<Rigidbody2D>();
  rb->SetSimulated(false);
  s.Step(1);
  rb->SetSimulated(true);  // its shapes come back to Box2D anew
  s.Step(1);
  zone->GetComponent<Collider2D>()->enabled = false;
  s.Step(1);
  zone->GetComponent<Collider2D>()->enabled = true;
  s.Step(1);
  ball->GetComponent<CircleCollider2D>()->radius = 0.25f;  // rebuilt in place
  s.Step(1);
  GameObject* post = s.Wall({1.5f, 0}, {1, 1}, "Post");  // a static one joins a static zone: never met
  GameObject* crate = s.Wall({-1.5f, 0}, {1, 1}, "Crate");
  crate->AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  s.Step(1);
  s.rt.DestroyImmediate(crate);
  s.rt.DestroyImmediate(post);
  s.Step(1);
  EXPECT_EQ(log, (Log{"2 Zone tenter Ball", "3 Zone texit Ball", "4 Zone tenter Ball", "5 Zone texit Ball",
                      "6 Zone tenter Ball", "7 Zone tstay Ball", "8 Zone tstay Ball", "8 Zone tenter Crate",
                      "8 Zone texit Crate", "9 Zone tstay Ball"}));
}

// A collider that changes size every step (the ball stretches with speed) is
// rebuilt each time, and that must not read as leaving and entering.
TEST(Triggers, ResizingInsideIsStillAStay) {
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  auto& zr = s.Record(zone);
  GameObject* ball = s.Ball({0, 0}, {});
  for (int i = 0; i < 6; ++i) {
    ball->transform().localScale = Vec3{1 + 0.1f * i, 1 + 0.1f * i, 1};
    ball->GetComponent<CircleCollider2D>()->radius = 0.5f + 0.01f * i;
    s.Step();
  }
  EXPECT_EQ(Only(zr.own, "tenter").size(), 1u);
  EXPECT_EQ(Only(zr.own, "tstay").size(), 5u);
  EXPECT_TRUE(Only(zr.own, "texit").empty());
}

struct PairCase {
  const char* name;
  RigidbodyType2D zoneBody;  // the trigger's own body (Static: none)
  RigidbodyType2D otherBody;
  bool otherIsTrigger;
  bool reported;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class TriggerPairs : public ::testing::TestWithParam<PairCase> {};

// Box2D pairs nothing without a dynamic body; triggers still see kinematic
// and static colliders. Two triggers, or two static colliders, never meet.
TEST_P(TriggerPairs, WhoSeesWhom) {
  const PairCase& c = GetParam();
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  if (c.zoneBody != RigidbodyType2D::Static) zone->AddComponent<Rigidbody2D>().SetBodyType(c.zoneBody);
  auto& zr = s.Record(zone);
  GameObject* other = s.Wall({1, 0}, {1, 1}, "Other", c.otherIsTrigger);
  if (c.otherBody != RigidbodyType2D::Static) other->AddComponent<Rigidbody2D>().SetBodyType(c.otherBody);
  s.Step(3);
  EXPECT_EQ(zr.own.size(), c.reported ? 3u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerPairs,
    ::testing::Values(
        PairCase{"StaticZoneDynamic", RigidbodyType2D::Static, RigidbodyType2D::Dynamic, false, true},
        PairCase{"StaticZoneKinematic", RigidbodyType2D::Static, RigidbodyType2D::Kinematic, false, true},
        PairCase{"KinematicZoneStatic", RigidbodyType2D::Kinematic, RigidbodyType2D::Static, false, true},
        PairCase{"KinematicZoneKinematic", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, false, true},
        PairCase{"StaticZoneStatic", RigidbodyType2D::Static, RigidbodyType2D::Static, false, false},
        PairCase{"TwoTriggersDynamic", RigidbodyType2D::Static, RigidbodyType2D::Dynamic, true, false},
        PairCase{"TwoTriggersKinematic", RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeCase {
  const char* name;
  Vec2 ball;              // centre of a ball of radius 0.5 beside a 2 x 2 zone at the origin
  float zoneRotation;     // degrees
  bool reported;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class TriggerEdges : public ::testing::TestWithParam<EdgeCase> {};

// A hair of overlap on any side is an overlap, a hair of gap is none; and a
// ball inside the rotated zone's box but clear of the zone itself is none.
TEST_P(TriggerEdges, HairOfOverlapCountsAndHairOfGapDoesNot) {
  const EdgeCase& c = GetParam();
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {2, 2}, "Zone", true);
  zone->transform().localRotation = c.zoneRotation;
  auto& zr = s.Record(zone);
  s.Ball(c.ball, {});
  s.Step(1);
  EXPECT_EQ(zr.own, c.reported ? Log{"1 Zone tenter Ball"} : Log{}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Sides, TriggerEdges,
    ::testing::Values(EdgeCase{"RightOverlap", {1.496f, 0}, 0, true}, EdgeCase{"RightGap", {1.55f, 0}, 0, false},
                      EdgeCase{"LeftOverlap", {-1.496f, 0}, 0, true}, EdgeCase{"LeftGap", {-1.55f, 0}, 0, false},
                      EdgeCase{"TopOverlap", {0, 1.496f}, 0, true}, EdgeCase{"TopGap", {0, 1.55f}, 0, false},
                      EdgeCase{"BottomOverlap", {0, -1.496f}, 0, true}, EdgeCase{"BottomGap", {0, -1.55f}, 0, false},
                      EdgeCase{"RotatedCornerClear", {1.2f, 1.2f}, 45, false},
                      EdgeCase{"RotatedCornerTouching", {0.95f, 0.95f}, 45, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, KinematicZoneSweepsOverStaticAndLeaves) {
  PhysicsScene s;
  GameObject* wind = s.Wall({-5, 0}, {2, 2}, "Wind", true);
  auto& rb = wind->AddComponent<Rigidbody2D>();
  rb.SetBodyType(RigidbodyType2D::Kinematic);
  rb.SetVelocity({50, 0});  // 1 u per step
  auto& wr = s.Record(wind);
  s.Wall({0, 0}, {1, 1}, "Post");
  s.Step(12);
  EXPECT_EQ(Only(wr.own, "tenter"), (Log{"4 Wind tenter Post"}));
  EXPECT_EQ(Only(wr.own, "texit"), (Log{"7 Wind texit Post"}));
  EXPECT_EQ(Only(wr.own, "tstay").size(), 2u);
}

// A hit zone on a child of the fighter reports to the fighter's own components.
TEST(Triggers, ChildColliderJoinsParentBodyAndReportsToItsObject) {
  PhysicsScene s;
  GameObject* fighter = s.rt.CreateObject("Fighter");
  fighter->tag = "Player";
  auto& frb = fighter->AddComponent<Rigidbody2D>();
  frb.SetBodyType(RigidbodyType2D::Kinematic);
  auto& fr = s.Record(fighter);
  GameObject* zoneObj = s.rt.CreateObject("HitZone", fighter);
  zoneObj->transform().localPosition = Vec3{2, 0};
  auto& zone = zoneObj->AddComponent<BoxCollider2D>();
  zone.isTrigger = true;
  auto& zr = s.Record(zoneObj);
  s.Ball({2, 0}, {});
  s.Step(1);
  EXPECT_EQ(zone.attachedRigidbody(), &frb);
  EXPECT_EQ(fr.own, (Log{"1 Fighter tenter Ball"}));
  EXPECT_EQ(zr.own, (Log{"1 HitZone tenter Ball"}));
  // The fighter moves away; its zone goes with it.
  fighter->transform().localPosition = Vec3{10, 0};
  s.Step(1);
  EXPECT_EQ(Only(fr.own, "texit").size(), 1u);
}

TEST(Collisions, EnterStayExitForARestingContact) {
  PhysicsScene s;
  GameObject* wall = s.Wall({1, 0}, {1, 4});
  auto& wr = s.Record(wall);
  GameObject* ball = s.Ball({0, 0}, {});  // touching the wall's face at x = 0.5
  ball->GetComponent<Collider2D>()->restitution = 0;
  ball->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  s.Step(3);
  EXPECT_EQ(Only(wr.own, "enter").size(), 1u);
  EXPECT_GE(Only(wr.own, "stay").size(), 1u);
  ball->GetComponent<Rigidbody2D>()->SetVelocity({-30, 0});
  s.Step(3);
  EXPECT_EQ(Only(wr.own, "exit").size(), 1u);
}

// Handlers that destroy what they touched, or themselves, while reports are
// still queued for those objects.
struct Wrecker : Component, CollisionHandler {
  enum Mode { DestroyOtherNow, DestroySelfNow, DestroyOtherLater } mode = DestroyOtherNow;
  int calls = 0;
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++calls;
    Runtime& rt = gameObject().runtime();
    switch (mode) {
      case DestroyOtherNow: rt.DestroyImmediate(c.gameObject); break;
      case DestroySelfNow: rt.DestroyImmediate(&gameObject()); return;  // `this` is gone
      case DestroyOtherLater: rt.Destroy(c.gameObject); break;
    }
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    ++calls;
    gameObject().runtime().DestroyImmediate(&other.gameObject());
  }
};

class DestroyInReport : public ::testing::TestWithParam<Wrecker::Mode> {};

TEST_P(DestroyInReport, IsSafeAndLaterReportsSkipTheDead) {
  Log log;  // outlives the scene, whose teardown still reports Exits
  PhysicsScene s;
  GameObject* wall = s.Wall({5, 0}, {1, 40});
  s.Record(wall, &log);
  // Two balls hit the wall in the same step; the wall's wrecker runs first.
  GameObject* a = s.Ball({0, 1}, {100, 0}, 0.5f, "A");
  GameObject* b = s.Ball({0, -1}, {100, 0}, 0.5f, "B");
  s.Record(a, &log);
  s.Record(b, &log);
  auto& w = wall->AddComponent<Wrecker>();
  w.mode = GetParam();
  ObjectRef ra(a), rb(b), rw(wall);
  s.Step(10);
  s.Step(10);  // and the world keeps going without them
  if (GetParam() == Wrecker::DestroySelfNow) {
    EXPECT_FALSE(rw);
    EXPECT_TRUE(ra && rb);
  } else {
    EXPECT_EQ(w.calls, 2);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
  }
  for (auto& l : log) EXPECT_EQ(l.find(" stay "), std::string::npos) << l;
}

INSTANTIATE_TEST_SUITE_P(Modes, DestroyInReport,
                         ::testing::Values(Wrecker::DestroyOtherNow, Wrecker::DestroySelfNow,
                                           Wrecker::DestroyOtherLater));

TEST(DestroyInReport, TriggerDestroysWhatEnters) {
  PhysicsScene s;
  GameObject* zone = s.Wall({3, 0}, {2, 2}, "Hole", true);
  zone->AddComponent<Wrecker>();
  ObjectRef ball(s.Ball({0, 0}, {50, 0}));
  s.Step(5);
  EXPECT_FALSE(ball);
  s.Step(5);
}

// A report that takes away a collider whose own reports of the same step are
// still to come: those are not sent, no Exit is owed for them, and the next
// step goes on without it.
struct Remover : Component, CollisionHandler {
  GameObject* victim = nullptr;
  void OnTriggerEnter2D(Collider2D&) override {
    if (victim) gameObject().runtime().DestroyImmediate(std::exchange(victim, nullptr));
  }
};

TEST(DestroyInReport, ReportsStillToComeForTheRemovedAreDropped) {
  Log log;
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  s.Record(zone, &log);
  auto& remover = zone->AddComponent<Remover>();
  GameObject* a = s.Ball({-1, 0}, {}, 0.5f, "A");
  GameObject* b = s.Ball({1, 0}, {}, 0.5f, "B");
  s.Record(a, &log);
  s.Record(b, &log);
  remover.victim = b;
  s.Step(2);
  EXPECT_EQ(log, (Log{"1 Zone tenter A", "1 A tenter Zone", "2 Zone tstay A", "2 A tstay Zone"}));
}

// A handler that makes a new ball (a split) where the old one hit.
struct Splitter : Component, CollisionHandler {
  GameObject* spawned = nullptr;
  Collider2D* seenByQuery = nullptr;
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (spawned) return;
    Runtime& rt = gameObject().runtime();
    spawned = rt.CreateObject("Shadow");
    spawned->transform().localPosition = Vec3{0, 5};
    auto& rb = spawned->AddComponent<Rigidbody2D>();
    rb.SetVelocity({0, -40});
    spawned->AddComponent<CircleCollider2D>().radius = 0.5f;
    // A query from inside a report sees the new collider already.
    seenByQuery = PhysicsWorld::Of(gameObject())->OverlapPoint({0, 5});
    (void)c;
  }
};

TEST(CreateInReport, NewBodyJoinsAndMoves) {
  PhysicsScene s;
  s.Wall({5, 0}, {1, 40});
  GameObject* ball = s.Ball({0, 0}, {100, 0});
  auto& sp = ball->AddComponent<Splitter>();
  s.Step(5);
  ASSERT_NE(sp.spawned, nullptr);
  EXPECT_EQ(sp.seenByQuery, sp.spawned->GetComponent<Collider2D>());
  float y = Pos(sp.spawned).y;
  s.Step(5);
  EXPECT_NEAR(Pos(sp.spawned).y, y - 4, 1e-3f);
}

// A handler that adds handlers to its own object: the new ones hear the
// report under way, and every one after it (a switched-off one does not).
struct Recruiter : Component, CollisionHandler {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(Collider2D&) override {
    gameObject().AddComponent<Recorder>().log = log;
    Recorder& off = gameObject().AddComponent<Recorder>();
    off.log = log;
    off.enabled = false;
  }
};

TEST(CreateInReport, HandlerAddedByAHandlerHearsTheSameReport) {
  Log log;
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  zone->AddComponent<Recruiter>().log = &log;
  s.Ball({0, 0}, {});
  s.Step(2);
  EXPECT_EQ(log, (Log{"1 Zone tenter Ball", "2 Zone tstay Ball"}));
}

struct LayerCase {
  const char* name;
  int ballLayer, wallLayer;  // wallLayer on the collider, ballLayer on the body
  bool blockBallWall;
  bool ignorePair;
  bool bounces;
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class Filtering : public ::testing::TestWithParam<LayerCase> {};

TEST_P(Filtering, LayersAndIgnoredPairs) {
  const LayerCase& c = GetParam();
  PhysicsScene s;
  GameObject* wall = s.Wall({5, 0}, {1, 40});
  wall->GetComponent<Collider2D>()->layer = c.wallLayer;
  auto& wr = s.Record(wall);
  GameObject* ball = s.Ball({0, 0}, {100, 0});
  ball->GetComponent<Rigidbody2D>()->layer = c.ballLayer;
  if (c.blockBallWall) s.world.SetLayerCollision(3, 4, false);
  if (c.ignorePair) s.world.IgnoreCollision(*ball->GetComponent<Collider2D>(), *wall->GetComponent<Collider2D>());
  s.Step(10);
  EXPECT_EQ(Vel(ball).x < 0, c.bounces);
  EXPECT_EQ(wr.own.empty(), !c.bounces);
}

INSTANTIATE_TEST_SUITE_P(Cases, Filtering,
                         ::testing::Values(LayerCase{"Default", 0, 0, false, false, true},
                                           LayerCase{"BlockedLayers", 3, 4, true, false, false},
                                           LayerCase{"OtherLayersStillMeet", 3, 5, true, false, true},
                                           LayerCase{"SameLayerMeets", 4, 4, true, false, true},
                                           LayerCase{"IgnoredPair", 0, 0, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Filtering, BlockingMidContactEndsItAndUnblockingRestoresIt) {
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  auto& zr = s.Record(zone);
  GameObject* ball = s.Ball({0, 0}, {});
  auto& bc = *ball->GetComponent<Collider2D>();
  auto& zc = *zone->GetComponent<Collider2D>();
  s.Step(2);
  s.world.IgnoreCollision(bc, zc);
  EXPECT_TRUE(s.world.IsIgnoringCollision(zc, bc));
  s.Step(2);
  s.world.IgnoreCollision(bc, zc, false);
  s.Step(1);
  EXPECT_EQ(zr.own, (Log{"1 Zone tenter Ball", "2 Zone tstay Ball", "3 Zone texit Ball", "5 Zone tenter Ball"}));
}

// The world can come after the objects: it takes them in at its first step.
TEST(Registration, WorldAddedLaterAdoptsExistingComponents) {
  Runtime rt;
  GameObject* ball = rt.CreateObject("Ball");
  ball->AddComponent<Rigidbody2D>().SetVelocity({10, 0});
  ball->AddComponent<CircleCollider2D>();
  auto& world = rt.AddSystem(std::make_unique<PhysicsWorld>());
  rt.Frame(Time::fixedDeltaTime);
  EXPECT_NEAR(ball->transform().position().x, 0.2f, 1e-5f);
  EXPECT_EQ(world.OverlapPoint({0.2f, 0}), ball->GetComponent<Collider2D>());
}

TEST(Filtering, IgnoringASolidContactEndsItAndUnignoringBringsItBack) {
  PhysicsScene s;
  GameObject* wall = s.Wall({1, 0}, {1, 4});
  auto& wr = s.Record(wall);
  GameObject* ball = s.Ball({0.02f, 0}, {});  // pressed into the wall's face
  auto& bc = *ball->GetComponent<Collider2D>();
  auto& wc = *wall->GetComponent<Collider2D>();
  bc.restitution = 0;
  s.Step(2);
  ASSERT_EQ(Only(wr.own, "enter").size(), 1u);
  s.world.IgnoreCollision(bc, wc);
  s.Step(2);
  EXPECT_EQ(Only(wr.own, "exit").size(), 1u);
  ball->transform().localPosition = Vec3{0, 0};
  s.world.IgnoreCollision(bc, wc, false);
  s.Step(2);
  EXPECT_EQ(Only(wr.own, "enter").size(), 2u);
}

// The survivor hears at once, while the other object can still be read.
TEST(Collisions, DestroyedPartnerSendsExitAtOnce) {
  PhysicsScene s;
  GameObject* wall = s.Wall({1, 0}, {1, 4});
  GameObject* ball = s.Ball({0.02f, 0}, {});
  ball->GetComponent<Collider2D>()->restitution = 0;
  auto& br = s.Record(ball);
  s.Step(2);
  ASSERT_EQ(Only(br.own, "enter").size(), 1u);
  s.rt.DestroyImmediate(wall);
  EXPECT_EQ(Only(br.own, "exit"), (Log{"2 Ball exit Wall"}));
  s.Step(2);
  EXPECT_EQ(Only(br.own, "exit").size(), 1u);
}

TEST(Triggers, SceneTeardownTellsPersistentObjects) {
  PhysicsScene s;
  GameObject* zone = s.Wall({0, 0}, {4, 4}, "Zone", true);
  s.rt.DontDestroyOnLoad(zone);
  auto& zr = s.Record(zone);
  s.Ball({0, 0}, {});
  s.Step(2);
  s.rt.DestroySceneObjects();
  EXPECT_EQ(Only(zr.own, "texit"), (Log{"2 Zone texit Ball"}));
  s.Step(2);
  EXPECT_EQ(zr.own.size(), 3u);
}

TEST(Collisions, TurningIntoATriggerEndsTheCollisionAndBeginsAnOverlap) {
  PhysicsScene s;
  GameObject* wall = s.Wall({1, 0}, {1, 4});
  auto& wr = s.Record(wall);
  GameObject* ball = s.Ball({0.02f, 0}, {});
  ball->GetComponent<Collider2D>()->restitution = 0;
  s.Step(1);
  ball->GetComponent<Collider2D>()->isTrigger = true;
  s.Step(1);
  EXPECT_EQ(wr.own, (Log{"1 Wall enter Ball", "2 Wall exit Ball", "2 Wall tenter Ball"}));
}
