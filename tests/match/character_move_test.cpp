// Running, facing, the movement bounds and the dash of a fighter.
#include "tests/match/FighterFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"

namespace fighter_test {
namespace {

TEST_F(FighterTest, InitTakesTheRecordTheColliderAndTheSide) {
  UseArt();
  Character* p = MakeFighter(Character::VORDAK, Purple(), {-15, -1.9f});
  Character* y = MakeFighter(Character::MIPSY, Yellow(), {15, -1.9f});
  const CharacterJson& r = Record(Character::VORDAK);
  EXPECT_EQ(p->id, Character::VORDAK);
  EXPECT_EQ(p->moveSpeed, r.moveSpeed);
  EXPECT_EQ(p->coll->size, Vec2(r.collWidth, r.collHeight));
  EXPECT_EQ(p->coll->offset, Vec2(r.collOffsetX, r.collOffsetY));
  EXPECT_TRUE(p->coll->isTrigger);
  EXPECT_EQ(p->gameObject().tag, "Player");
  EXPECT_EQ(p->transform().localScale, Vec3(1, 1, 1));
  // The negative x scale mirrors the yellow fighter, so it faces left, toward purple.
  EXPECT_EQ(y->transform().localScale, Vec3(-1, 1, 1));
  EXPECT_EQ(p->smashState, Character::SS_NORMAL);
  EXPECT_EQ(p->rage, 0);
  EXPECT_FALSE(p->isUltra);
  EXPECT_EQ(p->animator->controller(), "fighter_vordak_purple");
  EXPECT_EQ(y->animator->controller(), "fighter_mipsy_yellow");
  // The bounds of the origin keep the body inside the field, symmetric about the arena's middle line.
  EXPECT_FLOAT_EQ(p->minPosY, r.collHeight / 2 + Character::kPoseRoom - 13.5f);
  // The middle line is y = -1.9, and mirroring about it gives max = 2 * -1.9 - min. A minimum of
  // -10 would give a maximum of 6.2.
  EXPECT_FLOAT_EQ(p->maxPosY, -3.8f - p->minPosY);
}

TEST_F(FighterTest, PowersFromTheFileAreClampedToTheSpeedCap) {
  // The record is changed before the fighter is made, because the powers are taken over and
  // clamped while it is set up: 200 becomes 150 and -4 becomes 0.
  Record(Character::ORLAN).initPower = 200;
  Record(Character::ORLAN).addPower = -4;
  Character* c = MakeFighter(Character::ORLAN, Purple());
  EXPECT_EQ(c->initPower, 150);
  EXPECT_EQ(c->addPower, 0);
}

TEST_F(FighterTest, IdsWithoutARecordPlayAsKorvan) {
  Character* c = MakeFighter(Character::RANDOM, Purple());
  // The id itself is replaced, not just the data, so later lookups by id find a record that
  // exists.
  EXPECT_EQ(c->id, Character::KORVAN);
  EXPECT_EQ(c->charName, Record(Character::KORVAN).charName);
}

TEST_F(FighterTest, DirectionIsSeenFromTheFightersSide) {
  struct Case {
    int teamId;
    Vec2 input;
    int dir;
  };
  // Horizontal input wins over vertical: {-1, 1} is BACKWARD for purple, not UPWARD. The sign of x
  // is read relative to the team, so -1 is FORWARD for yellow, while up and down mean the same for
  // both sides.
  const Case cases[] = {
      {1, {1, 0}, Character::FORWARD},   {1, {-1, 1}, Character::BACKWARD}, {-1, {-1, 0}, Character::FORWARD},
      {-1, {1, -1}, Character::BACKWARD}, {1, {0, 1}, Character::UPWARD},   {-1, {0, -1}, Character::DOWNWARD},
      {1, {0, 0}, Character::NONE},
  };
  Character* p = MakeFighter(Character::ORLAN, Purple());
  Character* y = MakeFighter(Character::ORLAN, Yellow());
  for (const Case& k : cases) {
    Character* c = k.teamId > 0 ? p : y;
    c->Move(k.input);
    EXPECT_EQ(c->dir, k.dir) << "team " << k.teamId << " input " << k.input.x << "," << k.input.y;
  }
}

TEST_F(FighterTest, RunsAtItsSpeedUnnormalisedAndAtHalfWhileCharging) {
  Character* c = MakeFighter(Character::PELKA, Purple());
  float s = c->moveSpeed;
  c->Move({1, 1});
  EXPECT_EQ(c->rb->velocity(), Vec2(s, s));  // a diagonal is sqrt(2) times as fast
  // Charging halves the run speed but does not block the run, so Move still sets a velocity here.
  c->SetSmashState(Character::SS_READY);
  c->Move({-1, 0});
  EXPECT_EQ(c->rb->velocity(), Vec2(-s * 0.5f, 0));
}

TEST_F(FighterTest, AnimationFollowsTheDirectionOnlyWhileFree) {
  UseArt();
  Character* c = MakeFighter(Character::ORLAN, Purple());
  c->Move({1, 0});
  EXPECT_EQ(c->animator->currentState(), "forward");
  c->SetSmashState(Character::SS_READY);
  EXPECT_EQ(c->animator->currentState(), "ready1");
  c->Move({0, 1});  // charging keeps the charge pose
  EXPECT_EQ(c->animator->currentState(), "ready1");
  EXPECT_EQ(c->prevDir, Character::NONE);  // the charge's stop was the last animated direction
}

TEST_F(FighterTest, ThePositionStaysInsideTheSidesBounds) {
  struct Case {
    bool purple;
    Vec2 start;
    Vec2 expected;
  };
  Character* p = MakeFighter(Character::ORLAN, Purple());
  Character* y = MakeFighter(Character::ORLAN, Yellow());
  // The x limits mirror each other: purple may go from -22 to 23, yellow from -23 to 22, so each
  // side stops one unit earlier at its own end. The y limits are read from the fighter, since they
  // depend on its collider height.
  const Case cases[] = {
      {true, {-30, -1.9f}, {-22, -1.9f}}, {true, {30, -1.9f}, {23, -1.9f}}, {false, {-30, -1.9f}, {-23, -1.9f}},
      {false, {30, -1.9f}, {22, -1.9f}},  {true, {0, 20}, {0, p->maxPosY}}, {true, {0, -20}, {0, p->minPosY}},
  };
  for (const Case& k : cases) {
    Character* c = k.purple ? p : y;
    // The fighter is put outside the bounds without any velocity, so it is the step that brings it
    // back, not a blocked run.
    c->transform().SetPosition(k.start);
    Step();
    EXPECT_EQ(c->Position(), k.expected) << (k.purple ? "purple" : "yellow") << " from " << k.start.x << ","
                                         << k.start.y;
  }
}

TEST_F(FighterTest, AnIdleDashGoesForwardForEachSide) {
  Character* p = MakeFighter(Character::ORLAN, Purple(), {-10, -1.9f});
  Character* y = MakeFighter(Character::ORLAN, Yellow(), {10, -1.9f});
  // Without input the dash takes the side's forward direction, right for purple and left for
  // yellow, at three times the run speed.
  p->Dash({0, 0});
  y->Dash({0, 0});
  EXPECT_EQ(p->rb->velocity(), Vec2(p->moveSpeed * 3, 0));
  EXPECT_EQ(y->rb->velocity(), Vec2(-y->moveSpeed * 3, 0));
  Step(3);
  EXPECT_GT(p->Position().x, -10);
  EXPECT_LT(y->Position().x, 10);
}

// Timeline from the start of the dash: by 0.1 s the movement has ended, by 0.2 s the stand-still
// is over and the fighter can run again, and by 0.4 s the next dash is allowed. State and cooldown
// are separate, so DS_NORMAL alone does not mean that a dash will start.
TEST_F(FighterTest, DashRunsStopsAndCoolsDownOnGameTime) {
  Character* c = MakeFighter(Character::ORLAN, Purple(), {-10, -1.9f});
  c->Dash({0, 1});
  EXPECT_EQ(c->dashState, Character::DS_DASH);
  EXPECT_FALSE(c->isDashReady);
  c->Move({1, 0});  // dropped while dashing
  EXPECT_EQ(c->rb->velocity(), Vec2(0, c->moveSpeed * 3));

  Wait(0.1f);
  EXPECT_EQ(c->dashState, Character::DS_END);
  EXPECT_EQ(c->rb->velocity(), Vec2(0, 0));
  c->Move({1, 0});  // still dropped: the stand-still after the dash
  EXPECT_EQ(c->rb->velocity(), Vec2(0, 0));

  Wait(0.1f);
  EXPECT_EQ(c->dashState, Character::DS_NORMAL);
  c->Dash({1, 0});  // 0.2 s after the first: refused
  EXPECT_EQ(c->dashState, Character::DS_NORMAL);

  // This brings the total to 0.4 s since the first dash; the refused attempt did not restart the
  // cooldown.
  Wait(0.2f);
  EXPECT_TRUE(c->isDashReady);
  c->Dash({1, 0});
  EXPECT_EQ(c->dashState, Character::DS_DASH);
}

TEST_F(FighterTest, StopCutsADashShortAndFreesTheSmash) {
  Character* c = MakeFighter(Character::ORLAN, Purple());
  c->SetSmashState(Character::SS_READY);
  c->Dash({1, 0});  // a dash stops the charge
  EXPECT_EQ(c->smashState, Character::SS_NORMAL);
  // Stop goes straight to DS_NORMAL and skips the stand-still of DS_END, which is why the Move
  // below is obeyed at once.
  c->Stop();
  EXPECT_EQ(c->dashState, Character::DS_NORMAL);
  EXPECT_EQ(c->rb->velocity(), Vec2(0, 0));
  c->Move({0, -1});
  EXPECT_EQ(c->rb->velocity(), Vec2(0, -c->moveSpeed));
}

TEST_F(FighterTest, TheDeadIgnoreMovementDashesSmashesAndRage) {
  UseArt();
  Character* c = MakeFighter(Character::TAVIK, Purple(), {-15, -1.9f});
  // Running first gives Die a velocity to clear; from rest the zero check below would prove
  // nothing.
  c->Move({1, 0});
  c->Die();
  EXPECT_TRUE(c->isDead);
  EXPECT_EQ(c->rb->velocity(), Vec2(0, 0));
  EXPECT_EQ(c->animator->currentState(), "die");
  // Each call here would change a living fighter. No time passes before the checks, so the slide
  // cannot disturb them.
  c->Move({0, 1});
  c->Dash({0, 1});
  c->SetSmashState(Character::SS_READY);
  c->SetRage(Character::MAXRAGE);
  EXPECT_EQ(c->rb->velocity(), Vec2(0, 0));
  EXPECT_EQ(c->dashState, Character::DS_NORMAL);
  EXPECT_EQ(c->smashState, Character::SS_NORMAL);
  EXPECT_EQ(c->rage, 0);
  // It slides 10 units away over 1 s of game time and stays dead for the round.
  Wait(1.1f);
  // The start at x = -15 plus the slide of 10 gives -5. The wait is 0.1 s longer than the slide,
  // so it has come to its end.
  EXPECT_NEAR(c->Position().x, -5, 1e-3);
  EXPECT_TRUE(c->isDead);
}

}  // namespace
}  // namespace fighter_test
