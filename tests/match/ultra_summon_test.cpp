// What each summoning ultra puts on the field, what it does to the ball and
// the fighters, and how it ends.
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"
#include "match/ultra/Airsmash.h"
#include "match/ultra/BlackHole.h"
#include "match/ultra/BookWall.h"
#include "match/ultra/Wind.h"
#include "tests/match/FighterFixture.h"

namespace fighter_test {
namespace {

class UltraTest : public FighterTest {
 protected:
  // Starts the ultra and waits out the rage pose.
  void StartAndPose(Character* c) {
    StartUltra(c);
    // Slightly longer than the 0.2 s pose. A failed ASSERT returns from this helper only, and the
    // calling test runs on.
    Wait(0.22f);
    ASSERT_FALSE(c->isRageAnim);
  }
  template <class T>
  int Count() const {
    return static_cast<int>(All<T>().size());
  }
  int Winds(int type) const {
    int n = 0;
    for (Wind* w : All<Wind>()) n += w->type == type;
    return n;
  }
};

TEST_F(UltraTest, AMissedMipsySwingSpendsUltraOnAnAirSmashThatVanishesAtTheFarEdge) {
  Character* c = MakeFighter(Character::MIPSY, Purple(), {-15, -1.9f});
  StartAndPose(c);
  float before = c->ultraCounter;
  Swing(c);
  ASSERT_EQ(Count<Airsmash>(), 1);
  // The miss is what costs time: ultraParams[0] is the price of one air smash and ultraParams[1]
  // its speed.
  EXPECT_FLOAT_EQ(c->ultraCounter, before - c->ultraParams[0]);
  Airsmash* a = All<Airsmash>()[0];
  EXPECT_FLOAT_EQ(a->rb->velocity().x, c->ultraParams[1]);
  // At that speed 0.8 s covers 44 units, enough to pass the edge. The air smash first goes
  // inactive, and its object is removed some time later, which the second wait allows for.
  Wait(0.8f);  // about 37 units at 55 per second
  EXPECT_FALSE(a->isActive);
  Wait(1.1f);
  EXPECT_EQ(Count<Airsmash>(), 0);
}

TEST_F(UltraTest, AMipsySwingThatHitsMakesNoAirSmash) {
  Character* c = MakeFighter(Character::MIPSY, Purple(), {-15, -1.9f});
  // Purple's swing box lies to the right of the fighter by collOffsetX, so the ball sits at its
  // centre and the swing cannot miss. For yellow the offset is subtracted.
  Ball* b = MakeBall({-15 + c->collOffsetX, -1.9f});
  StartAndPose(c);
  Swing(c);
  Step();
  EXPECT_EQ(b->teamId, Team::PURPLE);
  EXPECT_EQ(Count<Airsmash>(), 0);
}

TEST_F(UltraTest, AnAirSmashStrikesTheBallAheadOfItForMipsysTeam) {
  Character* c = MakeFighter(Character::MIPSY, Yellow(), {15, -1.9f});
  // The ball belongs to the other team and carries power, so the hit has to change its owner, take
  // the power off and set a new speed.
  Ball* b = MakeBall({0, -1.9f}, {0, 0}, Team::PURPLE);
  b->SetPowerBall(true);
  StartAndPose(c);
  Swing(c);
  // The ball is 15 units away, about 0.27 s at 55 per second. The spent air smash still counts as
  // an object here, though it is no longer active.
  Wait(0.4f);
  ASSERT_EQ(Count<Airsmash>(), 1);
  EXPECT_FALSE(All<Airsmash>()[0]->isActive);  // spent on its hit
  Step(60);
  EXPECT_EQ(b->teamId, Team::YELLOW);
  EXPECT_EQ(b->lastHitter.get(), c);
  EXPECT_FALSE(b->isPowerBall);
  EXPECT_LT(b->Velocity().x, 0);
  EXPECT_NEAR(b->Speed(), c->initPower, 1e-3);
}

TEST_F(UltraTest, TaviksCopyMirrorsHimAndGoesWithTheUltra) {
  Character* t = MakeFighter(Character::TAVIK, Purple(), {-10, 3.1f});
  StartUltra(t);
  Character* copy = t->doppelganger.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isDoppelganger);
  EXPECT_EQ(copy->team, t->team);
  // The copy has no copy of its own, so starting the ultra does not go on spawning fighters.
  EXPECT_EQ(copy->doppelganger.get(), nullptr);
  EXPECT_FLOAT_EQ(copy->Position().x, -10);
  // Heights are mirrored about y = -1.9: 2 * -1.9 - 3.1 = -6.9. The x position is shared.
  EXPECT_FLOAT_EQ(copy->Position().y, -6.9f);
  // The copy has TAVIK's team but is not entered in the team's list, which still holds one
  // fighter.
  EXPECT_EQ(Purple()->chars.size(), 1u);
  Wait(0.22f);
  t->Move({1, 1});
  // The order given to TAVIK reaches the copy with its vertical part reversed.
  EXPECT_EQ(copy->rb->velocity(), Vec2(copy->moveSpeed, -copy->moveSpeed));
  Step(5);
  EXPECT_FLOAT_EQ(copy->Position().x, t->Position().x);
  Swing(t);
  EXPECT_EQ(copy->smashState, Character::SS_SMASH);
  game_->StopUltra(t);
  // The copy is looked for one frame after the stop, when its removal has gone through.
  Step();
  EXPECT_FALSE(t->doppelganger);
  EXPECT_EQ(Count<Character>(), 1);
}

TEST_F(UltraTest, TaviksCopyGoesWhenHeDies) {
  Character* t = MakeFighter(Character::TAVIK, Yellow(), {10, -1.9f});
  StartUltra(t);
  ASSERT_TRUE(t->doppelganger);
  // No StopUltra is called here: dying alone has to remove the copy. The one Character left is
  // TAVIK himself.
  t->Die();
  Step();
  EXPECT_EQ(Count<Character>(), 1);
}

TEST_F(UltraTest, EachGrumoldSmashSplitsOffAShadowBall) {
  Character* g = MakeFighter(Character::GRUMOLD, Purple(), {-10, -1.9f});
  Vec2 zone(-10 + g->collOffsetX, -1.9f);
  Ball* b = MakeBall(zone);
  StartAndPose(g);
  float before = g->ultraCounter;
  for (int smash = 1; smash <= 2; ++smash) {
    // The first smash sent the ball away, so it is put back at rest in the swing box before each
    // swing.
    b->transform().SetPosition(Vec3(zone));
    b->SetVelocity({0, 0});
    Swing(g);
    Step();
    int shadows = 0;
    for (Ball* x : All<Ball>()) shadows += x->isShadowBall;
    EXPECT_EQ(shadows, smash);
    // The wait outlasts the cooldown, so the next swing is not held up by the one before.
    Wait(g->smashCooldown + 0.1f);
  }
  // Only the two smashes are charged. The counter does not run down during the waits between them,
  // or this sum would come out lower.
  EXPECT_FLOAT_EQ(g->ultraCounter, before - 2 * g->ultraParams[0]);
  for (Ball* x : All<Ball>()) {
    if (!x->isShadowBall) continue;
    // ultraParams[1] is the number of hits a shadow ball can take, cut down to a whole number.
    EXPECT_EQ(x->shadowHp, static_cast<int>(g->ultraParams[1]));
    EXPECT_EQ(x->teamId, Team::PURPLE);
    EXPECT_LT(x->Position().x, 90);  // released onto the field
    EXPECT_NEAR(x->Speed(), g->initPower, 1e-2);
  }
  EXPECT_FALSE(b->isShadowBall);
}

TEST_F(UltraTest, ASplitBallWaitsOffFieldThenStartsWhereTheBallWas) {
  Character* g = MakeFighter(Character::GRUMOLD, Yellow(), {10, -1.9f});
  Ball* b = MakeBall({10 - g->collOffsetX, 0});
  StartAndPose(g);
  Swing(g);
  Step();
  Ball* split = nullptr;
  for (Ball* x : All<Ball>())
    if (x->isShadowBall) split = x;
  ASSERT_NE(split, nullptr);
  // Until its release the split ball is parked beyond x = 90, well outside the field, but it
  // already carries its velocity toward purple's side.
  EXPECT_GT(split->Position().x, 90);
  EXPECT_LT(split->Velocity().x, 0);
  Vec2 at = b->Position();
  Wait(0.14f);  // 0.1 s of game time after the hit-stop
  // The tolerance leaves room for the distance flown between the release and this check.
  EXPECT_LT(std::fabs(split->Position().x - at.x), 2.5f);
}

TEST_F(UltraTest, SennosWindPushesTheBallAndTheEnemiesButNotHisTeam) {
  Character* s = MakeFighter(Character::SENNO, Purple(), {-10, -1.9f});
  Character* mate = MakeFighter(Character::PELKA, Purple(), {-12, 3.1f});
  Character* enemy = MakeFighter(Character::PELKA, Yellow(), {10, -1.9f});
  Ball* b = MakeBall({0, 5});
  StartUltra(s);
  // The ultra opens with one field-wide wind and one gust. Later gusts come from a repeated
  // delayed call.
  EXPECT_EQ(Winds(Wind::GLOBAL), 1);
  EXPECT_EQ(Winds(Wind::MINI), 1);
  float power = s->ultraParams[0];
  Step(10);
  // The wind shifts positions by power * 0.02 in each step, without input from the fighters. At a
  // power of 3, ten steps would move the ball 0.6 units.
  EXPECT_NEAR(b->Position().x, 10 * power * 0.02f, 1e-3);
  EXPECT_NEAR(enemy->Position().x, 10 + 10 * power * 0.02f, 1e-3);
  // These are exact comparisons, since SENNO's own side must not be moved at all.
  EXPECT_EQ(mate->Position().x, -12);
  EXPECT_EQ(s->Position().x, -10);
  // A fighter that joins while the wind blows (a clone, say) is pushed too.
  Character* late = MakeFighter(Character::TAVIK, Yellow(), {12, 3.1f});
  Step(5);
  EXPECT_NEAR(late->Position().x, 12 + 5 * power * 0.02f, 1e-3);
  // Gusts keep coming every 2 to 4 s while the ultra runs.
  Wait(4.1f);
  // Pending calls are looked up by name. Seeing this one pending now gives meaning to the check
  // after the stop, where it must be cancelled or a gust would arrive after the ultra.
  EXPECT_GE(s->IsInvoking("SummonMiniWind"), true);
  game_->StopUltra(s);
  Step();
  EXPECT_EQ(Count<Wind>(), 0);
  EXPECT_FALSE(s->IsInvoking("SummonMiniWind"));
  EXPECT_FALSE(s->IsInvoking("PlaySfxWind"));
}

TEST_F(UltraTest, AGustBendsTheBallTowardTheEnemy) {
  Character* s = MakeFighter(Character::SENNO, Yellow(), {10, -1.9f});
  StartUltra(s);
  Ball* b = MakeBall({0, 0}, {0, 10});
  Wind* gust = s->miniwindPre.Instantiate({0, 0})->GetComponent<Wind>();
  gust->Init(s, Wind::MINI);
  // Position and velocity are set after Init, so that the gust stays over the ball wherever Init
  // put it and however it set it moving.
  gust->transform().SetPosition(Vec3(0, 0));
  gust->rb->SetVelocity({0, 0});
  // A gust's power is picked between ultraParams[0] and ultraParams[1], so the expected values
  // below are worked out from the power actually drawn.
  EXPECT_GE(gust->power, s->ultraParams[0]);
  EXPECT_LE(gust->power, s->ultraParams[1]);
  float power = gust->power;
  game_->StopUltra(s);  // the winds blow through this step, then go with the ultra
  Step();
  // One step adds 0.1 * power toward the enemy and takes a share of 0.02 * power off the climb. A
  // yellow gust of power 5 turns (0, 10) into (-0.5, 9).
  EXPECT_NEAR(b->Velocity().x, -0.1f * power, 1e-3);
  EXPECT_NEAR(b->Velocity().y, 10 * (1 - 0.02f * power), 1e-3);
}

TEST_F(UltraTest, LirrasWallTurnsEnemyBallsBackAndLetsHerOwnThrough) {
  Character* l = MakeFighter(Character::LIRRA, Purple(), {-15, -1.9f});
  l->ultraParams[0] = 3;  // a wall with hits to spare, whatever the shipped tuning
  Ball* enemyBall = MakeBall({-8, -1.9f}, {-20, 0}, Team::YELLOW);
  // LIRRA's own ball starts behind the wall and is fast enough to overtake it. It flies at y = 6,
  // apart from the enemy ball's path at -1.9.
  Ball* ownBall = MakeBall({-22, 6}, {40, 0}, Team::PURPLE);
  StartUltra(l);
  ASSERT_EQ(Count<BookWall>(), 1);
  BookWall* w = All<BookWall>()[0];
  EXPECT_EQ(w->hp, static_cast<int>(l->ultraParams[0]));
  EXPECT_FLOAT_EQ(w->rb->velocity().x, l->ultraParams[1]);
  Wait(0.6f);
  EXPECT_GT(enemyBall->Velocity().x, 0);
  EXPECT_EQ(enemyBall->teamId, Team::PURPLE);
  EXPECT_EQ(enemyBall->lastHitter.get(), l);
  EXPECT_GT(ownBall->Position().x, w->transform().position().x);  // passed through
  // Only the enemy ball cost the wall a hit. The ball that passed through was free.
  EXPECT_EQ(w->hp, static_cast<int>(l->ultraParams[0]) - 1);
  // The wall leaves the arena on its own.
  Wait(50.f / l->ultraParams[1]);
  EXPECT_EQ(Count<BookWall>(), 0);
}

TEST_F(UltraTest, ABookWallBreaksAtItsLastHit) {
  Character* l = MakeFighter(Character::LIRRA, Yellow(), {15, -1.9f});
  StartUltra(l);
  BookWall* w = All<BookWall>()[0];
  // The wall is stopped so that each ball, thrown from 3 units in front at 30 per second, reaches
  // it in about 0.1 s, inside the wait.
  w->rb->SetVelocity({0, 0});
  // The hit count is copied first, because hp goes down as the balls land and the wall is gone
  // after the last one.
  int hits = w->hp;
  for (int i = 0; i < hits; ++i) {
    MakeBall({w->transform().position().x - 3, -1.9f}, {30, 0}, Team::PURPLE);
    Wait(0.2f);
  }
  EXPECT_EQ(Count<BookWall>(), 0);
  EXPECT_EQ(CountPlayed(l->sfxUltra[14]), 1);
}

TEST_F(UltraTest, EveryExtraWallCostsFiftyAndTheLastOneEndsTheUltra) {
  Character* l = MakeFighter(Character::LIRRA, Purple(), {-15, -1.9f});
  StartUltra(l);
  ASSERT_EQ(l->ultraCounter, 60);
  Wait(0.22f);
  // Calling the game directly while the ultra runs is an extra use, which needs no new rage: the
  // counter pays for it.
  game_->StartUltra(l);
  EXPECT_EQ(l->ultraCounter, 10);
  EXPECT_TRUE(l->isRageAnim);  // each extra use replays the pose
  EXPECT_EQ(Count<BookWall>(), 2);
  game_->StartUltra(l);
  // The first wall was free, the second took 60 to 10, and the third is still granted although
  // only 10 is left. The counter stops at 0 and does not go negative.
  EXPECT_EQ(l->ultraCounter, 0);
  EXPECT_EQ(Count<BookWall>(), 3);
}

TEST_F(UltraTest, FelisesHoleRefusesAnotherUntilItsLifetimeIsOver) {
  Character* f = MakeFighter(Character::FELISE, Purple(), {-12, 2});
  StartUltra(f);
  ASSERT_EQ(Count<BlackHole>(), 1);
  BlackHole* h = All<BlackHole>()[0];
  EXPECT_EQ(h->radius, f->ultraParams[1]);
  EXPECT_EQ(h->transform().position().xy(), Vec2(-12, 2));
  EXPECT_FALSE(f->blackholeReady);
  float counter = f->ultraCounter;
  // This wait outlasts the pose, so the refusal that follows comes from the hole still being open.
  Wait(0.3f);
  game_->StartUltra(f);  // refused without spending time
  EXPECT_EQ(Count<BlackHole>(), 1);
  EXPECT_EQ(f->ultraCounter, counter);
  // ultraParams[2] is the hole's lifetime. When it runs out the hole disappears and blackholeReady
  // is set again.
  Wait(f->ultraParams[2]);
  EXPECT_EQ(Count<BlackHole>(), 0);
  EXPECT_TRUE(f->blackholeReady);
  game_->StartUltra(f);
  EXPECT_EQ(Count<BlackHole>(), 1);
  // The first hole is free and each later one costs ultraParams[0]. Waiting takes nothing off the
  // counter.
  EXPECT_FLOAT_EQ(f->ultraCounter, counter - f->ultraParams[0]);
}

TEST_F(UltraTest, AHolePullsTheBallInAndSlowsIt) {
  Character* f = MakeFighter(Character::FELISE, Yellow(), {0, 0});
  f->ultraParams[1] = 4;  // the radius the cases below are worked out for
  StartUltra(f);
  BlackHole* h = All<BlackHole>()[0];
  ASSERT_EQ(h->radius, 4);
  struct Case {
    Vec2 pos, velo, pos2, velo2;
  };
  // With k = 1 - distance / radius, the offset from the centre and the velocity are both
  // multiplied by 1 - 0.2 * k. At distance 2 of 4 the factor is 0.9, so 2 becomes 1.8 and 10
  // becomes 9. At the centre k is 1 and 5 becomes 4.
  const Case cases[] = {
      {{2, 0}, {10, 0}, {1.8f, 0}, {9, 0}},   // halfway in: k = 0.5
      {{0, -3}, {0, 8}, {0, -2.85f}, {0, 7.6f}},  // k = 0.25
      {{0, 0}, {5, 5}, {0, 0}, {4, 4}},       // at the centre only the slowing acts
      {{5, 0}, {10, 0}, {5, 0}, {10, 0}},     // outside
  };
  for (const Case& k : cases) {
    // Pull writes its results into its arguments, so it works on copies of the constant case.
    Vec2 pos = k.pos, velo = k.velo;
    h->Pull(pos, velo);
    EXPECT_NEAR(pos.x, k.pos2.x, 1e-5);
    EXPECT_NEAR(pos.y, k.pos2.y, 1e-5);
    EXPECT_NEAR(velo.x, k.velo2.x, 1e-5);
    EXPECT_NEAR(velo.y, k.velo2.y, 1e-5);
  }
  // In the world: a ball inside the hole's radius is drawn in and slowed.
  Ball* b = MakeBall({0, -3}, {5, 0});
  Step(3);
  EXPECT_GT(b->Position().y, -3);
  EXPECT_LT(b->Velocity().x, 5);
}

// The hole's picture grows with its radius, so the pull starts where the
// picture does, mirrored for yellow as every effect of the side.
TEST_F(UltraTest, AHolesPictureIsAsWideAsItsPull) {
  // The holes take their picture from VfxManager, so the test sets one up whose two hole templates
  // hold nothing but a Vfx.
  auto& vfx = rt_.CreateObject("VfxManager")->AddComponent<VfxManager>();
  for (int id : {VfxManager::BLACKHOLE1, VfxManager::BLACKHOLE2})
    vfx.templates[static_cast<size_t>(id)] = engine::Template("Vfx", [](GameObject& o) { o.AddComponent<Vfx>(); });
  struct Case {
    Team* team;
    float radius;
    Vec3 scale;
  };
  // The scale is radius / 3: radius 3 gives 1 and radius 9 gives 3, with x negated for yellow.
  for (Case k : {Case{Purple(), 3, {1, 1, 0}}, Case{Yellow(), 9, {-3, 3, 0}}}) {
    Character* f = MakeFighter(Character::FELISE, k.team, {0, 0});
    f->ultraParams[1] = k.radius;
    StartUltra(f);
    // The purple fighter and his hole are still there in the second round, so the hole is picked
    // by its owner.
    BlackHole* hole = nullptr;
    for (BlackHole* h : All<BlackHole>())
      if (h->chara.get() == f) hole = h;
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(hole->vfx.get(), nullptr);
    EXPECT_EQ(hole->vfx->transform().localScale, k.scale);
  }
}

// The ultra cut short by the round's end, as every fighter (and KORVAN with
// every borrowed ultra) has it: nothing tied to the fighter outlives it.
TEST_F(UltraTest, AnUltraCutShortLeavesNothingOfItsOwnBehind) {
  struct Case {
    int id, borrowed;
  };
  std::vector<Case> cases;
  for (int id = Character::ORLAN; id <= Character::FELISE; ++id) {
    // Each fighter is tried with his own ultra and again as KORVAN's borrow, where clean-up keyed
    // to the fighter's id alone would be missed.
    cases.push_back({id, -1});
    cases.push_back({Character::KORVAN, id});
  }
  for (const Case& k : cases) {
    Character* c = MakeFighter(k.id, Purple(), {-12, -1.9f});
    const std::string name = c->charName + (k.borrowed < 0 ? "" : " as " + Record(k.borrowed).charName);
    if (k.borrowed >= 0) {  // as the draw leaves him
      c->korvanUltra = k.borrowed;
      c->ultraDuration = Record(k.borrowed).ultraDuration;
      c->ultraParams = Record(k.borrowed).ultraParams;
    }
    StartAndPose(c);
    Swing(c);
    // Twenty frames give the swing time to bring out whatever the ultra adds to it before the
    // ultra is cut.
    Step(20);
    game_->StopUltra(c);
    Step(2);
    EXPECT_FALSE(c->isUltra) << name;
    EXPECT_EQ(c->korvanUltra, -1) << name;
    EXPECT_EQ(c->coll->size, Vec2(c->collWidth, c->collHeight)) << name;
    EXPECT_EQ(c->coll->offset, Vec2(c->collOffsetX, c->collOffsetY)) << name;
    EXPECT_FALSE(c->vfxFastFingers) << name;
    EXPECT_FALSE(c->doppelganger) << name;
    EXPECT_FALSE(c->tooltipUltra) << name;
    EXPECT_EQ(Count<Character>(), 1) << name;
    EXPECT_EQ(Count<Wind>(), 0) << name;
    c->Move({1, 0});
    EXPECT_FLOAT_EQ(c->rb->velocity().x, c->moveSpeed) << name;
    // No gust or wind sound is still on its way.
    Wait(4.2f);
    EXPECT_EQ(Count<Wind>(), 0) << name;
    EXPECT_FALSE(c->IsInvoking("PlaySfxWind")) << name;
    EXPECT_NE(c->smashState, Character::SS_READY) << name;
    // Air smashes, walls and holes may outlast the ultra that made them. They are removed here so
    // that they cannot touch the next fighter.
    for (Airsmash* a : All<Airsmash>()) rt_.DestroyImmediate(&a->gameObject());
    for (BookWall* w : All<BookWall>()) rt_.DestroyImmediate(&w->gameObject());
    for (BlackHole* h : All<BlackHole>()) rt_.DestroyImmediate(&h->gameObject());
    rt_.DestroyImmediate(&c->gameObject());
    // The lists are emptied as well, so the next case starts with its fighter as the only one.
    Purple()->chars.clear();
    game_->chars.clear();
  }
}

}  // namespace
}  // namespace fighter_test
