// The fighter inside the real match scene: its effects come from the scene's
// pools and the match times its ultra.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Ball.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"
#include "tests/match/GameplayFixture.h"

namespace gameplay_test {
namespace {

// Counts the effects of one kind that are showing now. A pool's list can hold empty slots and
// inactive effects, so its size would say nothing about what is on screen.
int ActiveEffects(int id) {
  int n = 0;
  for (auto& v : VfxManager::instance->lists[static_cast<size_t>(id)]) n += v && v->isActive;
  return n;
}

TEST_F(GameplayTest, ADashLeavesAfterImagesOfTheFightersPicture) {
  Humans(Character::LIRRA, Character::SENNO);
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* y = g.teams[1].chars[0].get();
  y->Dash({0, 1});
  Frames(3);
  ASSERT_GT(ActiveEffects(VfxManager::DASH), 0);
  // The picture number is built from the dash direction, a block of eight per fighter id, and a
  // shift of 4 for this yellow fighter.
  int expected = Character::UPWARD + 8 * Character::SENNO + 4;
  bool found = false;
  // One matching image is enough, since several after-images may be active at once.
  for (auto& v : VfxManager::instance->lists[VfxManager::DASH])
    if (v && v->isActive) found = found || v->sr->sprite == "vfx_9_" + std::to_string(expected);
  EXPECT_TRUE(found);
}

TEST_F(GameplayTest, ASmashShowsItsBurstAndFullRageItsGlow) {
  Humans(Character::BRASKO, Character::PELKA);
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* p = g.teams[0].chars[0].get();
  Ball* ball = g.ball.get();
  // The ball is laid at rest on the fighter's collider, so the smash reaches it without depending
  // on flight or timing. Purple is not mirrored, so the x offset is added as it is.
  ball->transform().SetPosition(engine::Vec3(p->Position().x + p->collOffsetX, p->Position().y));
  ball->SetVelocity({0, 0});
  p->SetSmashState(Character::SS_READY);
  Frames(1);
  p->SetSmashState(Character::SS_SMASH);
  Frames(3);
  // The neutral-to-purple change of owner shows that the smash really hit, which the burst counted
  // next depends on.
  EXPECT_EQ(ball->teamId, Team::PURPLE);
  EXPECT_EQ(ActiveEffects(VfxManager::PLAYERSMASH1), 1);
  g.SetRage(p, Character::MAXRAGE, false);
  EXPECT_EQ(ActiveEffects(VfxManager::ULTRAGLOW), 1);
  EXPECT_TRUE(p->tooltipUltra);
  // The glow marks the moment the bar fills: it is gone half a second later although no ultra was
  // started.
  Seconds(0.5f);
  EXPECT_EQ(ActiveEffects(VfxManager::ULTRAGLOW), 0);
}

TEST_F(GameplayTest, TheMatchEndsAnOrlanUltraAfterItsDurationAndRestoresItsReach) {
  Humans(Character::ORLAN, Character::PELKA);
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* o = g.teams[0].chars[0].get();
  g.SetRage(o, Character::MAXRAGE, false);
  g.StartUltra(o);
  ASSERT_TRUE(o->isUltra);
  Seconds(1);
  EXPECT_EQ(ActiveEffects(VfxManager::FASTFINGERS1), 1);
  // One second of the ultra has already run, so this wait ends 1.5 s past its nominal duration,
  // which leaves room for the start and the ending.
  Seconds(o->ultraDuration + 0.5f);
  EXPECT_FALSE(o->isUltra);
  // The collider must be back at its normal width, or the longer reach would outlast the ultra.
  EXPECT_EQ(o->coll->size.x, o->collWidth);
  EXPECT_EQ(ActiveEffects(VfxManager::FASTFINGERS1), 0);
}

}  // namespace
}  // namespace gameplay_test
