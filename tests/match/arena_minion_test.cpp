// Minions: their hit points and looks, death and respawn, what a death gives
// in rage, and the turning ring of the ring arena.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameData.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Calc.h"
#include "match/Character.h"
#include "tests/match/ArenaFixture.h"

namespace arena_test {
namespace {

class MinionTest : public ArenaTest {
 protected:
  // The minion is hit to death by the other team's ball.
  void Kill(Minion* m) {
    // SetHP(0) does the minion's own part: colour, collider and hiding. MinionDies does the
    // match's part, the rage for the fighters and the comeback. A test that calls SetHP(0) alone
    // therefore gets no rage and no comeback.
    m->SetHP(0);
    game_->MinionDies(m);
  }
};

TEST_F(MinionTest, OneHitBlinksTheSecondKillsAndHides) {
  Minion* m = MakeMinion(Yellow(), {20.4f, -1.9f});
  EXPECT_EQ(m->hp, 2);
  EXPECT_TRUE(m->coll->enabled);
  m->SetHP(1);
  EXPECT_TRUE(m->isBlinking());
  EXPECT_EQ(m->animator->currentState(), "hit");
  m->SetHP(0);
  // Death must end the blink and restore white, so that the minion does not keep its tint when it
  // returns.
  EXPECT_FALSE(m->isBlinking());
  EXPECT_EQ(m->sr->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(m->coll->enabled);
  // 0.16 s, still within the 0.18 s during which a dead minion stays on show.
  Step(8);
  EXPECT_TRUE(m->gameObject().activeSelf());
  Step(2);  // 0.2 s > 0.18 s
  EXPECT_FALSE(m->gameObject().activeSelf());
}

TEST_F(MinionTest, HitPointsStayInRange) {
  Minion* m = MakeMinion(Purple(), {-20.4f, 0});
  // Values are clamped to 0 and 999 instead of being refused: -3 is stored as 0 and 5000 as 999.
  m->SetHP(-3);
  EXPECT_EQ(m->hp, 0);
  m->SetHP(5000);
  EXPECT_EQ(m->hp, 999);
}

TEST_F(MinionTest, RespawnComesBackWholeAndIsHittableAQuarterSecondLater) {
  Minion* m = MakeMinion(Purple(), {-20.4f, 3});
  // Bounced before it dies, so the position check after the comeback also covers a minion that was
  // hit out of place.
  m->Bounce(true);
  m->SetHP(0);
  m->DelayedRespawn(1);
  // 0.96 s, just before the comeback asked for after 1 s.
  Step(48);
  EXPECT_FALSE(m->gameObject().activeSelf());
  // Steps one at a time to find the very step of the return, because the quarter second without a
  // collider is counted from there. The limit of 5 keeps a minion that never returns from hanging
  // the test.
  for (int i = 0; i < 5 && !m->gameObject().activeSelf(); ++i) Step();
  ASSERT_TRUE(m->gameObject().activeSelf());
  EXPECT_EQ(m->hp, 2);
  EXPECT_FLOAT_EQ(m->Position().x, -20.4f);
  EXPECT_EQ(m->animator->currentState(), "respawn");
  EXPECT_FALSE(m->coll->enabled);
  Step(11);  // 0.22 s
  EXPECT_FALSE(m->coll->enabled);
  Step(2);  // 0.26 s
  EXPECT_TRUE(m->coll->enabled);
}

// A comeback scheduled by an earlier death can land within the 0.18 s in which
// a fresh death is still to hide the minion: the minion that came back stays.
TEST_F(MinionTest, AMinionBackSoonAfterADeathStaysShown) {
  Minion* m = MakeMinion(Yellow(), {20.4f, 0});
  // Ordered before the death, so the comeback falls at 0.1 s and the pending hide would fall at
  // 0.18 s. Stepping for 0.4 s passes both, and also the 0.25 s after the return when the collider
  // comes on.
  m->DelayedRespawn(0.1f);
  m->SetHP(0);
  Step(20);
  EXPECT_TRUE(m->gameObject().activeSelf());
  EXPECT_EQ(m->hp, 2);
  EXPECT_TRUE(m->coll->enabled);
}

TEST_F(MinionTest, ColliderIsACapsuleInTheClassicArenaAndACircleElsewhere) {
  // The mode has to be set before the minion is made, because the collider is chosen then.
  game_->mode = Gameplay::CLASSIC;
  Minion* classic = MakeMinion(Purple(), {-20.4f, 0});
  EXPECT_NE(dynamic_cast<engine::CapsuleCollider2D*>(classic->coll.get()), nullptr);
  game_->mode = Gameplay::CIRCLE;
  Minion* circle = MakeMinion(Purple(), {-20.4f, 4});
  EXPECT_NE(dynamic_cast<engine::CircleCollider2D*>(circle->coll.get()), nullptr);
  // The object carries a capsule as well as the circle. `coll` refers to the one in use, and the
  // other must be off or the ball could strike both shapes.
  EXPECT_FALSE(circle->gameObject().GetComponent<engine::CapsuleCollider2D>()->enabled);
}

// Minions follow the arena chosen for the match: on the last planet that is
// its own number whatever variant the round drew.
struct ChosenCase {
  const char* name;
  int chosen;  // GameData.gameMode
  int round;   // the variant this round plays
  bool capsule;
  bool bounceStopsRing;
};
void PrintTo(const ChosenCase& c, std::ostream* os) { *os << c.name; }

class MinionChosenArena : public MinionTest, public ::testing::WithParamInterface<ChosenCase> {};

TEST_P(MinionChosenArena, PicksColliderAndRingRule) {
  const ChosenCase& cc = GetParam();
  // Has to exist, with gameMode set, before the minion is made. The chosen arena stored here wins
  // over the round's variant in game_->mode.
  GameData& data = rt_.CreateObject("GameData")->AddComponent<GameData>();
  data.gameMode = cc.chosen;
  game_->mode = cc.round;
  // The bounce acts on the team's goal, so the goal must be there first, even for the arenas whose
  // goal is not a ring.
  MakeGoal(cc.round, Yellow(), {19.6f, -1.9f});
  Minion* m = MakeMinion(Yellow(), {20.4f, 2});
  EXPECT_EQ(dynamic_cast<engine::CapsuleCollider2D*>(m->coll.get()) != nullptr, cc.capsule);
  EXPECT_TRUE(m->coll->enabled);
  m->Bounce(true);
  EXPECT_EQ(Yellow()->goal->ringStopped, cc.bounceStopsRing);
}

// The two chaos rounds are the telling ones. A classic round under CHAOS still gets a circle
// collider, and a ring round under CHAOS does not stop its ring on a bounce, though the same
// variant does when chosen directly.
INSTANTIATE_TEST_SUITE_P(Arenas, MinionChosenArena,
                         ::testing::Values(ChosenCase{"Classic", Gameplay::CLASSIC, Gameplay::CLASSIC, true, false},
                                           ChosenCase{"ChaosClassicRound", Gameplay::CHAOS, Gameplay::CLASSIC, false, false},
                                           ChosenCase{"Ring", Gameplay::RING, Gameplay::RING, false, true},
                                           ChosenCase{"ChaosRingRound", Gameplay::CHAOS, Gameplay::RING, false, false},
                                           ChosenCase{"Circle", Gameplay::CIRCLE, Gameplay::CIRCLE, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinionTest, LooksComeFromTheTiedFighterAndTeam) {
  Character* vordak = MakeFighter(Yellow(), Character::VORDAK, {15, 0});
  Minion* m = MakeMinion(Yellow(), {20.4f, 0});
  // Tying the minion to a fighter picks its looks. This fighter's controller name carries the
  // team, while the one set by SetId further down has none, so the name cannot be built the same
  // way for all.
  m->SetChara(vordak);
  EXPECT_EQ(m->animator->controller(), "minion_vordak_yellow");
  EXPECT_EQ(m->animator->currentState(), "idle");
  EXPECT_FLOAT_EQ(m->transform().localScale.x, -1);
  m->SetId(Character::LIRRA);
  EXPECT_EQ(m->animator->controller(), "minion_lirra");
}

// The expected values are the rage after one minion death. `defenderRage` is the starting value of
// the tied fighter alone; the others start at 0.
struct RageCase {
  const char* name;
  int defenders;      // fighters on the minion's team
  int attackers;      // fighters on the other team
  int defenderRage;   // before
  bool defenderUltra;
  int expectDefender;
  int expectAttacker;
};
void PrintTo(const RageCase& c, std::ostream* os) { *os << c.name; }

class MinionRage : public MinionTest, public ::testing::WithParamInterface<RageCase> {};

TEST_P(MinionRage, TheTiedDefenderGainsMostAndEachAttackerASmallerShare) {
  const RageCase& rc = GetParam();
  // Made first, so it is chars[0] of its team; the last check starts at index 1 and covers the
  // untied teammates, who gain nothing.
  Character* defender = MakeFighter(Yellow(), Character::ORLAN, {15, 3}, rc.defenderRage);
  defender->isUltra = rc.defenderUltra;
  // Starts at 1 because the tied defender already counts as one of the defenders.
  for (int i = 1; i < rc.defenders; ++i) MakeFighter(Yellow(), Character::PELKA, {15, -6});
  for (int i = 0; i < rc.attackers; ++i) MakeFighter(Purple(), Character::MIPSY, {-15, 0});
  Minion* m = MakeMinion(Yellow(), {20.4f, 0});
  m->SetChara(defender);
  Kill(m);
  EXPECT_EQ(defender->rage, rc.expectDefender);
  for (auto& c : Purple()->chars) EXPECT_EQ(c->rage, rc.expectAttacker);
  for (size_t i = 1; i < Yellow()->chars.size(); ++i) EXPECT_EQ(Yellow()->chars[i]->rage, 0);
}

// The tied defender gains 10 for each fighter on its own team, so 10 alone and 20 with a partner.
// Every attacker gains 5, whether there are one or two. Rage stops at 50, so 45 + 20 ends at 50,
// and a defender in its ultra gains nothing.
INSTANTIATE_TEST_SUITE_P(Teams, MinionRage,
                         ::testing::Values(RageCase{"OneVsOne", 1, 1, 0, false, 10, 5},
                                           RageCase{"TwoDefenders", 2, 1, 0, false, 20, 5},
                                           RageCase{"TwoAttackers", 1, 2, 0, false, 10, 5},
                                           RageCase{"CappedAtFull", 2, 1, 45, false, 50, 5},
                                           RageCase{"AlreadyFull", 1, 1, 50, false, 50, 5},
                                           RageCase{"InUltra", 1, 1, 0, true, 0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinionTest, KorvanFeedsTwiceAsFastInTheArcade) {
  GameObject* gd = rt_.CreateObject("GameData");
  GameData& data = gd->AddComponent<GameData>();
  // Switched off again halfway through with the same fighters, so the flag has to be read at each
  // death and not stored when a fighter is made.
  data.isArcade = true;
  Character* korvan = MakeFighter(Purple(), Character::KORVAN, {-15, 0});
  Character* foe = MakeFighter(Yellow(), Character::KORVAN, {15, 0});
  Minion* m = MakeMinion(Yellow(), {20.4f, 0});
  m->SetChara(foe);
  Kill(m);
  // Both shares double in the arcade, 10 to 20 and 5 to 10. The second death adds the plain 10 and
  // 5, which gives the totals of 30 and 15 below.
  EXPECT_EQ(foe->rage, 20);
  EXPECT_EQ(korvan->rage, 10);
  data.isArcade = false;
  Minion* m2 = MakeMinion(Yellow(), {20.4f, 4});
  m2->SetChara(foe);
  Kill(m2);
  EXPECT_EQ(foe->rage, 30);
  EXPECT_EQ(korvan->rage, 15);
}

// `classicFlag` and `circleFlag` are the match's two respawn switches. Rows that expect no
// comeback leave the other arena's switch on, to show that it has no effect.
struct RespawnCase {
  const char* name;
  int mode;
  bool classicFlag;
  bool circleFlag;
  bool comesBack;
};
void PrintTo(const RespawnCase& c, std::ostream* os) { *os << c.name; }

class MinionComeback : public MinionTest, public ::testing::WithParamInterface<RespawnCase> {};

TEST_P(MinionComeback, AfterTheRespawnDelayWhereTheArenaAllowsIt) {
  const RespawnCase& rc = GetParam();
  game_->mode = rc.mode;
  game_->classicMinionRespawn = rc.classicFlag;
  game_->circleMinionRespawn = rc.circleFlag;
  // Set before the kill, since the comeback is ordered at the death.
  game_->minionRespawnDelay = 2;
  Minion* m = MakeMinion(Yellow(), {20.4f, 0});
  Kill(m);
  // 1.96 s, so nobody may be back yet. Three more steps make 2.02 s, just past the delay of 2 s.
  Step(98);
  EXPECT_FALSE(m->gameObject().activeSelf());
  Step(3);
  EXPECT_EQ(m->gameObject().activeSelf(), rc.comesBack);
  EXPECT_EQ(m->hp, rc.comesBack ? 2 : 0);
}

// Classic and circle each heed their own switch alone. Bumper and ring bring nobody back even with
// both switches on.
INSTANTIATE_TEST_SUITE_P(Arenas, MinionComeback,
                         ::testing::Values(RespawnCase{"Classic", Gameplay::CLASSIC, true, false, true},
                                           RespawnCase{"ClassicOff", Gameplay::CLASSIC, false, true, false},
                                           RespawnCase{"Circle", Gameplay::CIRCLE, false, true, true},
                                           RespawnCase{"CircleOff", Gameplay::CIRCLE, true, false, false},
                                           RespawnCase{"Bumper", Gameplay::BUMPER, true, true, false},
                                           RespawnCase{"Ring", Gameplay::RING, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinionTest, PelkasUltraSnatchesAFallenMinionBack) {
  Character* pelka = MakeFighter(Purple(), Character::PELKA, {-15, 0});
  pelka->isUltra = true;
  Character* foe = MakeFighter(Yellow(), Character::ORLAN, {15, 0});
  Minion* own = MakeMinion(Purple(), {-20.4f, 0});
  // Without MinionDies no ordinary comeback is ordered, so if this minion returns, the ultra
  // brought it back.
  own->SetHP(0);
  Minion* enemy = MakeMinion(Yellow(), {20.4f, 0});
  enemy->SetChara(foe);
  Ball* ball = MakeBall({0, 0}, {0, 0}, Team::PURPLE);

  ball->lastHitter = foe;  // someone else's kill brings nothing back
  Kill(enemy);
  // 1.2 s, longer than the roughly 1 s a snatched minion needs, so it would have shown by now.
  Step(60);
  EXPECT_EQ(own->hp, 0);

  ball->lastHitter = pelka;
  Minion* enemy2 = MakeMinion(Yellow(), {20.4f, 4});
  enemy2->SetChara(foe);
  Kill(enemy2);
  // 0.96 s after the kill the minion is still down; at 1.02 s it is back with its full 2 points.
  Step(48);
  EXPECT_EQ(own->hp, 0);
  Step(3);
  EXPECT_EQ(own->hp, 2);
  EXPECT_TRUE(own->gameObject().activeSelf());

  // A goal hit (no dead minion) while nobody is down brings nothing.
  game_->ResurrectMinion(Purple(), nullptr);
  Step(60);
  EXPECT_EQ(own->hp, 2);
}

// The tests below repeat LayOut's centre offsets, radius and angle step when they work out where a
// minion should be, so a change here has to be made there too.
class RingTest : public MinionTest {
 protected:
  // Ten minions on each team's ring, as the set-up places them.
  void LayOut() {
    game_->mode = Gameplay::RING;
    // Must equal the 3.4 used to place the minions, or the first UpdateRing would move them to a
    // circle of another size.
    game_->goalRadius = 3.4f;
    for (Team* t : {Purple(), Yellow()}) {
      // 1 for purple and -1 for yellow. It puts the purple goal at x -19.6 and the yellow one at
      // 19.6, and mirrors everything else in the layout.
      float s = static_cast<float>(t->id);
      Goal* goal = MakeGoal(Gameplay::RING, t, {19.6f * -s, -1.9f});
      // The ring's centre is not the goal's: it lies 0.3 further out and 0.2 higher, at (-19.9,
      // -1.7) for purple and (19.9, -1.7) for yellow.
      Vec2 c{goal->Position().x - 0.3f * s, goal->Position().y + 0.2f};
      for (int g = 0; g < 10; ++g) {
        float angle = -(36.f * static_cast<float>(g));
        Minion* m = MakeMinion(t, Calc::RotatePoint(c, {c.x, c.y + 3.4f}, angle * s));
        // Stored without the team's sign. The sign goes in only when a position is worked out, so
        // both teams count the same angles but turn opposite ways.
        m->ringAngle = angle;
      }
    }
  }
};

TEST_F(RingTest, MinionsTurnOneDegreeAFrameEachWayAroundTheirGoal) {
  LayOut();
  // Both fighters stand at their goals' height, so the goals have no reason to move and the
  // turning can be seen alone.
  MakeFighter(Purple(), Character::ORLAN, {-15, -1.9f});
  MakeFighter(Yellow(), Character::ORLAN, {15, -1.9f});
  Step();
  // Called by hand, one degree a call, for exactly a quarter turn.
  for (int frame = 0; frame < 90; ++frame) game_->UpdateRing();
  for (Team* t : {Purple(), Yellow()}) {
    float s = static_cast<float>(t->id);
    Vec2 c{t->goal->Position().x - 0.3f * s, t->goal->Position().y + 0.2f};
    auto& list = game_->minions[static_cast<size_t>(t->idx)];
    for (int g = 0; g < 10; ++g) {
      Minion* m = list[static_cast<size_t>(g)].get();
      // The angle keeps counting down and is not wrapped at 360: minion 9 starts at -324 and ends
      // at -414.
      float angle = -36.f * static_cast<float>(g) - 90;
      EXPECT_FLOAT_EQ(m->ringAngle, angle);
      Vec2 want = Calc::RotatePoint(c, {c.x, c.y + 3.4f}, angle * s);
      EXPECT_NEAR(m->Position().x, want.x, 1e-3f);
      EXPECT_NEAR(m->Position().y, want.y, 1e-3f);
      // initPosX has to travel with the ring and not stay at the place of the set-up.
      EXPECT_FLOAT_EQ(m->initPosX, m->Position().x);
    }
  }
  // Purple turns clockwise: its top minion has gone a quarter turn to the right of the centre.
  Minion* top = game_->minions[0][0].get();
  EXPECT_NEAR(top->Position().x, -19.9f + 3.4f, 1e-3f);
}

TEST_F(RingTest, GoalsFollowTheirFightersAndADamagedGoalFollowsFaster) {
  LayOut();
  MakeFighter(Purple(), Character::ORLAN, {-15, 5});
  MakeFighter(Yellow(), Character::ORLAN, {15, 3.1f});
  // The two yellow fighters stand at 3.1 and -6.9, whose middle is the goal's own height of -1.9.
  MakeFighter(Yellow(), Character::PELKA, {15, -6.9f});
  Purple()->goal->hp = 5;
  Step();
  float dt = engine::Time::deltaTime();
  game_->UpdateRing();
  // One fighter: toward it by 2 x frame time.
  EXPECT_NEAR(Purple()->goal->Position().y, -1.9f + 6.9f * 2 * dt, 1e-4f);
  // Two fighters: toward their middle (-1.9, already there).
  EXPECT_NEAR(Yellow()->goal->Position().y, -1.9f, 1e-4f);
  // Goals follow in height alone; the fighters stand at x 15 and the goal stays at 19.6.
  EXPECT_FLOAT_EQ(Yellow()->goal->Position().x, 19.6f);

  // The heights 3.1 and -2.9 average 0.1, which is 2 above the goal. The whole goal should cover a
  // share of dt of that gap, and at 1 point a share of 5 * dt of what is left. With a frame of
  // 0.02 s that is 0.04 and then 1.96 * 0.1 = 0.196.
  Yellow()->chars[1]->transform().localPosition = Vec3{15, -2.9f};  // the middle is now at 0.1
  float before = Yellow()->goal->Position().y;
  game_->UpdateRing();
  float wholeStep = Yellow()->goal->Position().y - before;
  Yellow()->goal->hp = 1;
  // Read again because the first move has already shortened the gap; that is why the damaged step
  // is measured against 2 - wholeStep.
  before = Yellow()->goal->Position().y;
  game_->UpdateRing();
  float damagedStep = Yellow()->goal->Position().y - before;
  EXPECT_NEAR(wholeStep, 2 * dt, 1e-4f);
  EXPECT_NEAR(damagedStep, (2 - wholeStep) * 5 * dt, 1e-4f);
}

TEST_F(RingTest, AStoppedRingHoldsItsGoalAndMinions) {
  LayOut();
  MakeFighter(Purple(), Character::ORLAN, {-15, 5});
  MakeFighter(Yellow(), Character::ORLAN, {15, 5});
  Step();
  // No step follows before UpdateRing, so the pause cannot have run out whatever its length.
  Purple()->goal->StopRing(0.1f);
  Vec2 goalAt = Purple()->goal->Position();
  Vec2 minionAt = game_->minions[0][3]->Position();
  game_->UpdateRing();
  EXPECT_EQ(Purple()->goal->Position(), goalAt);
  EXPECT_EQ(game_->minions[0][3]->Position(), minionAt);
  // Minion 3 was laid out at -36 * 3 = -108 degrees, and a stopped ring must not count on.
  EXPECT_FLOAT_EQ(game_->minions[0][3]->ringAngle, -108);
  // The yellow goal still moves toward its fighter, so a stop holds one team's ring and not both.
  EXPECT_NE(Yellow()->goal->Position().y, -1.9f);
}

TEST_F(RingTest, ABouncedMinionStopsItsRingForThePause) {
  LayOut();
  Minion* m = game_->minions[1][2].get();
  m->Bounce(true);
  EXPECT_TRUE(Yellow()->goal->ringStopped);
  // 0.24 s, just inside the bounce's pause of 0.25 s; two more steps reach 0.28 s.
  Step(12);
  EXPECT_TRUE(Yellow()->goal->ringStopped);
  Step(2);  // 0.25 s
  EXPECT_FALSE(Yellow()->goal->ringStopped);
}

}  // namespace
}  // namespace arena_test
