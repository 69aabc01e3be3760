// The ball as a physics body: it keeps its speed in free flight, bounces off
// walls with the speed cap and the bounce loss, changes shape with its speed,
// and carries its owner, power, shadow and invisible states in its looks.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "match/BallGlow.h"
#include "tests/match/ArenaFixture.h"

namespace arena_test {
namespace {

class BallFreeFlight : public ArenaTest, public ::testing::WithParamInterface<float> {};

TEST_P(BallFreeFlight, KeepsItsSpeedForASecond) {
  float speed = GetParam();
  // (0.6, 0.8) has length 1, so the ball starts at exactly the given speed: 150 becomes (90, 120).
  // It flies far beyond the walls' usual place, which works because the round is not active and
  // nothing fetches it back.
  Ball* ball = MakeBall({-10, -1.9f}, {speed * 0.6f, speed * 0.8f});
  Step(50);
  EXPECT_NEAR(ball->Speed(), speed, 1e-3f);
  EXPECT_NEAR(ball->Position().x, -10 + speed * 0.6f, 0.05f);
  EXPECT_NEAR(ball->Position().y, -1.9f + speed * 0.8f, 0.05f);
}

// 250 lies above the ball's cap of 150. The cap belongs to the bounce, so free flight must leave
// even this speed alone.
INSTANTIATE_TEST_SUITE_P(Speeds, BallFreeFlight, ::testing::Values(150.f, 250.f),
                         [](const auto& info) { return "Speed" + std::to_string(static_cast<int>(info.param)); });

struct BounceCase {
  const char* name;
  const char* tag;
  float speedIn;
  float speedOut;
};
void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class BallBounce : public ArenaTest, public ::testing::WithParamInterface<BounceCase> {};

// The wall is the other object's tag; the ball flies at it head-on.
TEST_P(BallBounce, LeavesAtTheCappedSpeedLessTheBounceShare) {
  const BounceCase& bc = GetParam();
  Wall({5, 0}, {1, 30}, bc.tag);
  Ball* ball = MakeBall({0, 0}, {bc.speedIn, 0});
  // 0 means not turned yet. The loop keeps the speed of the first step in which the ball flies
  // back, and a ball that never turns leaves 0, which fails the check.
  float leftAt = 0;
  for (int i = 0; i < 30 && leftAt == 0; ++i) {
    Step();
    if (ball->Velocity().x < 0) leftAt = ball->Speed();
  }
  EXPECT_NEAR(leftAt, bc.speedOut, 1e-3f);
  // Further steps show that the loss is charged once for a bounce and does not go on draining the
  // ball.
  Step(5);  // and keeps that speed afterwards
  EXPECT_NEAR(ball->Speed(), bc.speedOut, 1e-3f);
}

// The cap comes before the loss: 160 is cut to 150 and then loses a tenth, giving 135 and not 144.
// Minions and other balls cost nothing, so 100 stays 100, and anything else is only capped, 200 to
// 150.
INSTANTIATE_TEST_SUITE_P(Walls, BallBounce,
                         ::testing::Values(BounceCase{"Wall100", "Block", 100, 90},
                                           BounceCase{"Wall160CappedFirst", "Block", 160, 135},
                                           BounceCase{"Asteroid", "Asteroid", 100, 90},
                                           BounceCase{"Minion", "Minion", 100, 100},
                                           BounceCase{"Ball", "Ball", 100, 100},
                                           BounceCase{"OtherFast", "Player", 200, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

// A smash right after a bounce can send the ball into the same minion again
// within one touch: no second hit or bounce loss, but no faster than the cap.
TEST_F(ArenaTest, ASmashIntoTheMinionJustTouchedStillLeavesAtTheCap) {
  engine::GameObject* minion = Wall({5, 0}, {1, 30}, "Minion");
  Ball* ball = MakeBall({0, 0}, {-100, 0});
  // Handing the same touch to the handler twice, with no step between, puts the second call inside
  // the first touch for certain; a simulated bounce could not promise that.
  engine::Collision2D touch;
  touch.gameObject = minion;
  ball->OnCollisionEnter2D(touch);
  EXPECT_NEAR(ball->Speed(), 100, 1e-3f);
  ball->SetVelocity({-200, 0});
  ball->OnCollisionEnter2D(touch);
  // The speed of 200 must come down to the cap even though the handler treats this as a repeat of
  // the earlier touch.
  EXPECT_NEAR(ball->Speed(), Ball::MAXSPEED, 1e-3f);
}

struct ShapeCase {
  float speed;
  int shape;
  float scale;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << "speed " << c.speed << " shape " << c.shape << " scale " << c.scale; }

class BallShape : public ArenaTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(BallShape, StretchesWithSpeed) {
  const ShapeCase& sc = GetParam();
  Ball* ball = MakeBall({0, 0}, {0, sc.speed});
  // Called directly, so the look is worked out from the given velocity before a physics step can
  // change anything.
  ball->UpdateDisplay();
  EXPECT_EQ(ball->shape, sc.shape);
  EXPECT_NEAR(ball->transform().localScale.x, sc.scale, 1e-3f);
  EXPECT_NEAR(ball->transform().localScale.y, sc.scale, 1e-3f);
  EXPECT_TRUE(ball->colliders[static_cast<size_t>(sc.shape)]->enabled);
  // `1 - shape` names the other collider, which relies on the two shapes being numbered 0 and 1.
  // Just one of them may be on at a time.
  EXPECT_FALSE(ball->colliders[static_cast<size_t>(1 - sc.shape)]->enabled);
  EXPECT_NEAR(ball->transform().rotation(), 90, 1e-3f);  // turned along the velocity
}

// The ball turns oval at 10. The scale is speed / 30, held between 1 and 55 / 30: 10 still gives
// 1, 45 gives 1.5, and both 60 and 150 give about 1.83.
INSTANTIATE_TEST_SUITE_P(Speeds, BallShape,
                         ::testing::Values(ShapeCase{9, Ball::CIRCLE, 1}, ShapeCase{10, Ball::OVAL, 1},
                                           ShapeCase{45, Ball::OVAL, 1.5f}, ShapeCase{60, Ball::OVAL, 55.f / 30},
                                           ShapeCase{150, Ball::OVAL, 55.f / 30}),
                         [](const auto& info) { return "Speed" + std::to_string(static_cast<int>(info.param.speed)); });

TEST_F(ArenaTest, PowerBallKeepsItsPictureAndScaleWhateverItsSpeed) {
  Ball* ball = MakeBall({0, 0}, {100, 0}, Team::YELLOW);
  ball->SetPowerBall(true);
  EXPECT_EQ(ball->attack, 2);
  EXPECT_EQ(ball->spriteIndex(), 7);
  // At 100 an ordinary ball would be stretched to 55 / 30; the power state holds it at 1.
  EXPECT_FLOAT_EQ(ball->transform().localScale.x, 1);
  EXPECT_EQ(ball->glow->currentSprite(), "ball_glow_6");
  // A change of owner must keep the power picture, moving from 7 to 6 and not back to an ordinary
  // one.
  ball->SetTeamId(Team::PURPLE);
  EXPECT_EQ(ball->spriteIndex(), 6);
  EXPECT_FLOAT_EQ(ball->ps->rate, ball->emitRateNormal * 2);

  ball->SetPowerBall(false);
  EXPECT_EQ(ball->attack, 1);
  // The speed is still 100, so leaving the power state must bring back the purple oval, picture 3,
  // and its full stretch straight away.
  EXPECT_EQ(ball->spriteIndex(), Ball::OVAL + 2);
  EXPECT_NEAR(ball->transform().localScale.x, 55.f / 30, 1e-3f);
  EXPECT_FLOAT_EQ(ball->ps->rate, ball->emitRateNormal);
}

TEST_F(ArenaTest, PicturesFollowOwnerShapeAndShadow) {
  Ball* ball = MakeBall({0, 0}, {0, 0});
  // Pictures come in pairs, circle then oval: 0 for neutral, 2 for purple, 4 for yellow, and 8 and
  // 10 for the purple and yellow shadow balls. A speed of 20 is enough for the oval, so yellow at
  // 20 shows 4 + 1 = 5.
  struct Look {
    int teamId;
    bool shadow;
    float speed;
    int picture;
  };
  // The shadow state sticks, so the shadow rows come last.
  for (Look l : {Look{0, false, 0, 0}, Look{0, false, 20, 1}, Look{1, false, 0, 2}, Look{1, false, 20, 3},
                 Look{-1, false, 0, 4}, Look{-1, false, 20, 5}, Look{1, true, 0, 8}, Look{1, true, 20, 9},
                 Look{-1, true, 0, 10}, Look{-1, true, 20, 11}}) {
    ball->SetVelocity({l.speed, 0});
    ball->SetTeamId(l.teamId);
    if (l.shadow) ball->SetShadowBall();
    ball->UpdateDisplay();
    EXPECT_EQ(ball->spriteIndex(), l.picture) << "team " << l.teamId << " speed " << l.speed;
    EXPECT_EQ(ball->sr->sprite, "ball_" + std::to_string(l.picture));
  }
}

TEST_F(ArenaTest, OwnerStartsAndStopsTheColouredTrail) {
  Ball* ball = MakeBall({0, 0}, {0, 0});
  EXPECT_FALSE(ball->ps->isEmitting());
  ball->SetTeamId(Team::PURPLE);
  EXPECT_TRUE(ball->ps->isEmitting());
  EXPECT_EQ(ball->ps->startColor, Ball::PURPLECOLOR);
  ball->SetTeamId(Team::YELLOW);
  EXPECT_EQ(ball->ps->startColor, (engine::Color{1, 235 / 255.f, 4 / 255.f, 1}));
  // A neutral ball has no owner's colour to show, so the emitter must stop and not keep running in
  // the last one.
  ball->SetTeamId(Team::NEUTRAL);
  EXPECT_FALSE(ball->ps->isEmitting());
}

TEST_F(ArenaTest, ShadowBallWithTwoHitsDisappearsAtItsSecondWall) {
  Wall({5, 0}, {1, 30});
  Wall({-5, 0}, {1, 30});
  Ball* ball = MakeBall({0, 0}, {60, 0}, Team::PURPLE);
  // Each wall costs a shadow ball one point, so 2 lets it bounce once and vanish at the second
  // wall.
  ball->shadowHp = 2;
  ball->SetShadowBall();
  int firstHitStep = -1;
  for (int i = 0; i < 60 && !ball->isHidden(); ++i) {
    Step();
    // Notes the step at which exactly one point was left. If a single wall took both points, this
    // would stay -1 and the check below would fail.
    if (firstHitStep < 0 && ball->shadowHp == 1) firstHitStep = i;
  }
  EXPECT_GE(firstHitStep, 0);
  EXPECT_TRUE(ball->isHidden());
  EXPECT_EQ(ball->shadowHp, 0);
  // A spent ball is not destroyed here but parked at x 99 with no speed, the same state that Hide
  // leaves.
  EXPECT_FLOAT_EQ(ball->Position().x, 99);
  EXPECT_FLOAT_EQ(ball->Speed(), 0);
}

TEST_F(ArenaTest, ASpentSplitOffBallIsRemovedAtTheEndOfTheFrame) {
  Wall({5, 0}, {1, 30});
  Ball* main = MakeBall({0, 8}, {0, 0});
  // A Ref turns false when its object is destroyed, so the loop can end on it; a plain pointer
  // would dangle.
  engine::Ref<Ball> split(MakeBall({0, 0}, {60, 0}, Team::PURPLE));
  // Set after both balls are made, so the match's ball is surely the main one. The spent ball is
  // then an extra and is removed instead of parked.
  game_->ball = main;
  split->shadowHp = 1;
  split->SetShadowBall();
  for (int i = 0; i < 60 && split; ++i) Step();
  EXPECT_FALSE(split);
  EXPECT_NE(game_->ball.get(), nullptr);
}

TEST_F(ArenaTest, HideParksOffScreenAndShowBringsBackToTheMiddle) {
  Ball* ball = MakeBall({3, 4}, {20, 5});
  ball->Hide();
  EXPECT_FLOAT_EQ(ball->Position().x, 99);
  // Only x is moved for parking. The height stays, which is why Show brings the ball back at (0,
  // 4) and not at the origin.
  EXPECT_FLOAT_EQ(ball->Position().y, 4);
  EXPECT_FLOAT_EQ(ball->Speed(), 0);
  Step();
  ball->Show();
  Step();
  EXPECT_NEAR(ball->Position().x, 0, 1e-4f);
  EXPECT_NEAR(ball->Position().y, 4, 1e-4f);
}

TEST_F(ArenaTest, ASplitBallMadeAtTheParkingSpotWaitsThereUntilReleased) {
  game_->isActive = true;
  Ball* split = BallTemplate().Instantiate({99, -3})->GetComponent<Ball>();
  // Five steps at 40 could carry it 4 units at most, to 95, so a position beyond 90 proves that it
  // was not brought back to a wall.
  split->SetVelocity({-40, 10});
  EXPECT_TRUE(split->isHidden());
  Step(5);
  EXPECT_GT(split->Position().x, 90);  // not fetched back into the arena
  split->ReleaseShadowBall({-4, 2});
  EXPECT_FALSE(split->isHidden());
  Step();
  // The velocity given while it waited must come into force on release: one step at -40 takes the
  // ball from -4 to about -4.8.
  EXPECT_LT(split->Position().x, -4);
}

// During the round a ball forced through a wall is brought back against its
// inner face, heading in.
struct EscapeCase {
  const char* name;
  Vec2 at, velocity;
  Vec2 expectAt, expectVelocity;
};
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class BallOutside : public ArenaTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(BallOutside, ComesBackInHeadingInward) {
  const EscapeCase& ec = GetParam();
  game_->isActive = true;
  Ball* ball = MakeBall(ec.at, ec.velocity, Team::PURPLE, 0);
  // Called directly, so that the physics step does not move the ball first and the expected
  // numbers hold exactly.
  ball->FixedUpdate();
  EXPECT_NEAR(ball->Position().x, ec.expectAt.x, 1e-4f);
  EXPECT_NEAR(ball->Position().y, ec.expectAt.y, 1e-4f);
  EXPECT_NEAR(ball->Velocity().x, ec.expectVelocity.x, 1e-4f);
  EXPECT_NEAR(ball->Velocity().y, ec.expectVelocity.y, 1e-4f);
}

// The ball is put back at x 23.45 on either side, y 9.15 at the top and -12.95 at the bottom.
// InPlay lies slightly beyond two of these and is left alone, so the correction begins further out
// than the place it returns to. Just the velocity parts that point outward are turned: PastLeft
// keeps (0, 33), while the corner turns both.
INSTANTIATE_TEST_SUITE_P(
    Walls, BallOutside,
    ::testing::Values(EscapeCase{"InPlay", {-23.9f, -13.f}, {-30, -20}, {-23.9f, -13.f}, {-30, -20}},
                      EscapeCase{"PastLeft", {-26.5f, -9}, {0, 33}, {-23.45f, -9}, {0, 33}},
                      EscapeCase{"PastRightMovingOut", {24.2f, 0}, {15, 5}, {23.45f, 0}, {-15, 5}},
                      EscapeCase{"PastTop", {3, 10.5f}, {5, 12}, {3, 9.15f}, {5, -12}},
                      EscapeCase{"PastBottomCorner", {-25, -14}, {-8, -6}, {-23.45f, -12.95f}, {8, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaTest, InvisibleBallFadesItsPictureButNotItsTrail) {
  Ball* ball = MakeBall({0, 0}, {0, 0}, Team::YELLOW);
  ball->SetInvisiBall(true, 0.5f);
  EXPECT_TRUE(ball->isInvisiBall);
  // Two fifths of the 0.5 s fade, so the picture must be partly see-through; after 20 more steps,
  // at 0.6 s, it is gone.
  Step(10);  // 0.2 s
  float mid = ball->sr->color.a;
  EXPECT_GT(mid, 0.f);
  EXPECT_LT(mid, 1.f);
  Step(20);
  EXPECT_FLOAT_EQ(ball->sr->color.a, 0);
  // The emitter has a colour of its own, which the fade must not touch.
  EXPECT_FLOAT_EQ(ball->ps->startColor.a, 1);
  ball->SetInvisiBall(false, 0.02f);
  Step(3);
  EXPECT_FLOAT_EQ(ball->sr->color.a, 1);
}

TEST_F(ArenaTest, CameraShakesOnWallsOnlyWhileTheRoundIsActive) {
  GameObject* cam = rt_.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  auto& camera = cam->AddComponent<engine::Camera>();
  game_->mainCamera = &camera;
  Ball* ball = MakeBall({0, 0}, {50, 20});
  // The camera is already set at this point, so the inactive round is the one reason left for it
  // not to shake.
  ball->ShakeScreen();
  EXPECT_FALSE(rt_.tweens().IsTweening(cam));
  game_->isActive = true;
  // Starts off-centre on purpose. The shake has to finish at the origin, so a camera that went
  // back to where it started would be left at (3, 3).
  cam->transform().localPosition = {3, 3, -10};
  ball->ShakeScreen();
  EXPECT_TRUE(rt_.tweens().IsTweening(cam));
  // The depth must survive the shake, so just x and y may be written.
  EXPECT_FLOAT_EQ(cam->transform().localPosition.z, -10);
  Step(15);  // 0.3 s: the shake is over and the camera back at the origin
  EXPECT_FALSE(rt_.tweens().IsTweening(cam));
  EXPECT_NEAR(cam->transform().localPosition.x, 0, 1e-4f);
  EXPECT_NEAR(cam->transform().localPosition.y, 0, 1e-4f);
}

}  // namespace
}  // namespace arena_test
