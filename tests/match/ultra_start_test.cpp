// Starting and stopping an ultra, the ultra-ready hint, ORLAN's fast fingers
// and KORVAN's borrowing.
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/TooltipUltra.h"
#include "tests/match/FighterFixture.h"

namespace fighter_test {
namespace {

// Live children that carry a TooltipUltra are counted. A child already marked destroyed but still
// listed is left out, so a hint reads as gone as soon as it is destroyed.
int Tooltips(const Character* c) {
  int n = 0;
  for (auto* child : c->transform().children())
    n += !child->isDestroyed() && child->GetComponent<TooltipUltra>() != nullptr;
  return n;
}

TEST_F(FighterTest, FullRageShowsOneReadyHint) {
  Character* c = MakeFighter(Character::PELKA, Purple());
  c->SetRage(49);
  EXPECT_EQ(Tooltips(c), 0);
  c->SetRage(70);
  EXPECT_EQ(c->rage, Character::MAXRAGE);
  // Reaching full rage a second time plays the ready sound again, hence two sounds below, but must
  // not stack a second hint on the first.
  c->SetRage(Character::MAXRAGE);
  EXPECT_EQ(Tooltips(c), 1);
  EXPECT_EQ(CountPlayed(SoundManager::instance->sfxUltraReady), 2);
}

TEST_F(FighterTest, BelowFullRageTheUltraButtonDoesNothing) {
  Character* c = MakeFighter(Character::VORDAK, Purple());
  // Rage is one point short of the maximum. The refusal must come before any side effect, so the
  // counter and the time scale are checked as well as the flag.
  c->rage = Character::MAXRAGE - 1;
  game_->StartUltra(c);
  EXPECT_FALSE(c->isUltra);
  EXPECT_EQ(c->ultraCounter, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(FighterTest, AnUltraRunsForItsDurationAfterARagePoseInSlowMotion) {
  Character* c = MakeFighter(Character::VORDAK, Purple());
  c->SetRage(Character::MAXRAGE);
  game_->StartUltra(c);
  EXPECT_TRUE(c->isUltra);
  EXPECT_EQ(c->ultraCounter, Record(Character::VORDAK).ultraDuration);
  // Starting spends the whole rage bar at once, and the ready hint goes with it.
  EXPECT_EQ(c->rage, 0);
  EXPECT_EQ(Tooltips(c), 0);
  EXPECT_EQ(CountPlayed(c->sfxUltra[Character::VORDAK]), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  EXPECT_TRUE(c->isRageAnim);
  c->Dash({1, 0});  // refused during the pose
  EXPECT_EQ(c->dashState, Character::DS_NORMAL);
  // The pose lasts 0.2 s of game time: two thirds of a second at 0.3.
  Wait(0.5f);
  EXPECT_TRUE(c->isRageAnim);
  // The first 0.5 s gave 0.15 s of game time, still inside the pose. Another 0.3 s brings it past
  // the 0.2 s limit.
  Wait(0.3f);
  EXPECT_FALSE(c->isRageAnim);
}

TEST_F(FighterTest, StoppingVordaksUltraTakesThePowerOffHisTeamsBall) {
  Character* v = MakeFighter(Character::VORDAK, Purple());
  Ball* b = MakeBall({0, 5}, {0, 0}, Team::PURPLE);
  StartUltra(v);
  // The power is set by hand, as no smash is played here. Stopping must take it off because the
  // ball is still purple, VORDAK's own side.
  b->SetPowerBall(true);
  game_->StopUltra(v);
  EXPECT_FALSE(v->isUltra);
  EXPECT_EQ(v->ultraCounter, 0);
  EXPECT_FALSE(b->isPowerBall);
  // A ball the other side owns now keeps what it has.
  StartUltra(v);
  b->SetPowerBall(true);
  // Ownership changes after the power was given, so StopUltra has to look at who owns the ball
  // now, not at who empowered it.
  b->SetTeamId(Team::YELLOW);
  game_->StopUltra(v);
  EXPECT_TRUE(b->isPowerBall);
}

TEST_F(FighterTest, StoppingBraskosUltraShowsHisTeamsBallAgainAtOnce) {
  // Both owners are tried because stopping may only reveal the ball of BRASKO's own team. A yellow
  // ball stays invisible, with alpha 0.
  for (int owner : {Team::PURPLE, Team::YELLOW}) {
    Character* c = MakeFighter(Character::BRASKO, Purple());
    Ball* b = MakeBall({0, 5}, {0, 0}, owner);
    StartUltra(c);
    b->SetInvisiBall(true, 0);
    game_->StopUltra(c);
    Step(2);
    EXPECT_EQ(b->isInvisiBall, owner != Team::PURPLE) << "owner " << owner;
    EXPECT_EQ(b->sr->color.a, owner == Team::PURPLE ? 1.f : 0.f) << "owner " << owner;
    rt_.DestroyImmediate(&b->gameObject());
    rt_.DestroyImmediate(&c->gameObject());
    // The reference to the destroyed ball is emptied before the next owner's round makes its own.
    game_->ball = {};
  }
}

TEST_F(FighterTest, OrlanReachesFurtherSwingsOnItsOwnAndRunsSlower) {
  Character* c = MakeFighter(Character::ORLAN, Purple());
  float p0 = c->ultraParams[0];
  StartUltra(c);
  EXPECT_EQ(c->coll->size.x, p0);
  // Half of the added width goes into the offset, so the rear edge stays at (p0 - w) / 2 - p0 / 2
  // = -w / 2 for any p0. The box grows forward only.
  EXPECT_EQ(c->coll->offset.x, (p0 - c->collWidth) * 0.5f);
  Wait(0.2f);
  ASSERT_FALSE(c->isRageAnim);
  int swings = 0;
  for (int i = 0; i < 60; ++i) {
    int before = c->smashState;
    Step();
    // Only the change into SS_SMASH counts, so a smash that lasts several frames is one swing. The
    // loop never calls Swing itself.
    swings += before != Character::SS_SMASH && c->smashState == Character::SS_SMASH;
  }
  // 1.2 s of swings that each take the cooldown plus a frame or two.
  EXPECT_GE(swings, 3);
  // The loop may stop in the middle of a swing, so the state is set back to normal before the
  // speed is read.
  c->SetSmashState(Character::SS_NORMAL);
  c->Move({1, 0});
  EXPECT_FLOAT_EQ(c->rb->velocity().x, c->moveSpeed * 0.8f);
  game_->StopUltra(c);
  EXPECT_EQ(c->coll->size.x, c->collWidth);
  EXPECT_EQ(c->coll->offset.x, c->collOffsetX);
}

TEST_F(FighterTest, AFastFingersUltraCutMidChargeLeavesTheFighterFree) {
  for (int borrowed : {-1, Character::ORLAN}) {
    Character* c = MakeFighter(borrowed < 0 ? Character::ORLAN : Character::KORVAN, Purple());
    c->korvanUltra = borrowed;
    StartUltra(c);
    Wait(0.2f);
    // The loop is bounded at 60 frames, so a fighter that never charges fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 60 && c->smashState != Character::SS_READY; ++i) Step();
    ASSERT_EQ(c->smashState, Character::SS_READY) << c->charName;
    game_->StopUltra(c);
    EXPECT_EQ(c->smashState, Character::SS_NORMAL) << c->charName;
    // Full speed shows that neither the charge nor the ultra's 0.8 slowdown is left.
    c->Move({1, 0});
    EXPECT_FLOAT_EQ(c->rb->velocity().x, c->moveSpeed) << c->charName;
    Step(5);
    EXPECT_EQ(c->smashState, Character::SS_NORMAL) << c->charName;
    rt_.DestroyImmediate(&c->gameObject());
  }
}

// KORVAN's draw for a seed, and what it changed.
struct Borrow {
  // The fighter whose ultra was drawn, with -1 for none.
  int id;
  float duration;
};

TEST_F(FighterTest, KorvanBorrowsARandomOtherUltraEachTimeTheSameForASeed) {
  Character* k = MakeFighter(Character::KORVAN, Purple());
  auto draw = [&](uint64_t seed) {
    engine::Random::SetSeed(seed);
    StartUltra(k);
    // The draw is copied before StopUltra, which sets korvanUltra back to -1.
    Borrow b{k->korvanUltra, k->ultraDuration};
    EXPECT_EQ(k->ultraCounter, b.duration);
    // The range checks run only after the lambda returns, so this guard keeps a failed draw of -1
    // from reaching Record.
    if (b.id >= 0) {
      EXPECT_EQ(k->ultraParams, Record(b.id).ultraParams);
    }
    game_->StopUltra(k);
    EXPECT_EQ(k->korvanUltra, -1);
    Step();
    return b;
  };
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    Borrow b = draw(seed);
    ASSERT_GE(b.id, Character::ORLAN);
    ASSERT_LE(b.id, Character::FELISE);
    EXPECT_EQ(b.duration, Record(b.id).ultraDuration);
    seen.insert(b.id);
    Borrow again = draw(seed);
    EXPECT_EQ(again.id, b.id) << "seed " << seed;
  }
  EXPECT_GE(seen.size(), 4u);
}

TEST_F(FighterTest, KorvanWithOrlansUltraSwingsButKeepsHisReach) {
  Character* k = MakeFighter(Character::KORVAN, Purple());
  k->korvanUltra = Character::ORLAN;  // a borrow already made is kept
  Vec2 size = k->coll->size;
  StartUltra(k);
  EXPECT_EQ(k->korvanUltra, Character::ORLAN);
  // A borrow set by hand brings only the id. StartUltra neither draws again nor copies ORLAN's
  // numbers, so KORVAN keeps his own parameters.
  EXPECT_EQ(k->ultraParams, Record(Character::KORVAN).ultraParams);
  EXPECT_EQ(k->coll->size, size);
  Wait(0.3f);
  EXPECT_NE(k->smashState, Character::SS_NORMAL);
}

}  // namespace
}  // namespace fighter_test
