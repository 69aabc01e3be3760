// The smash: its states and their timings, the hit zone, power and aim.
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/match/FighterFixture.h"

namespace fighter_test {
namespace {

// The shot's elevation in degrees, seen from the side that smashed it (up is positive).
float Elevation(Vec2 v, int teamId) { return std::atan2(v.y, v.x * static_cast<float>(teamId)) * engine::kRad2Deg; }

// A fighter's hit zone, in front of its origin, at (x, y) of the origin.
Vec2 InZone(const Character* c, float dy = 0) {
  // The horizontal offset is multiplied by the team's sign, so the zone of a fighter facing left
  // lies to its left. Only the ball's height changes with dy.
  Vec2 p = c->Position();
  return {p.x + c->collOffsetX * static_cast<float>(c->TeamId()), p.y + dy};
}

// Both timings count from the release. The waits sample each boundary from both sides: 0.04 s
// before and 0.02 s after smashActive, then 0.02 s before and 0.04 s after smashCooldown.
TEST_F(FighterTest, SwingTimingsFollowTheRecord) {
  for (int id : {Character::ORLAN, Character::VORDAK, Character::MIPSY, Character::GRUMOLD}) {
    Character* c = MakeFighter(id, Purple(), {-10, -1.9f});
    const CharacterJson& r = Record(id);
    // Without a gap between the two times there would be no SS_END stretch for the later checks to
    // land in.
    ASSERT_LT(r.smashActive, r.smashCooldown);
    Swing(c);
    EXPECT_EQ(c->smashState, Character::SS_SMASH) << r.charName;
    Wait(r.smashActive - 0.04f);
    EXPECT_EQ(c->smashState, Character::SS_SMASH) << r.charName;
    Wait(0.06f);
    EXPECT_EQ(c->smashState, Character::SS_END) << r.charName;
    Wait(r.smashCooldown - r.smashActive - 0.04f);
    EXPECT_EQ(c->smashState, Character::SS_END) << r.charName;
    Wait(0.06f);
    EXPECT_EQ(c->smashState, Character::SS_NORMAL) << r.charName;
    // The next fighter is made at the same spot, so this one has to be gone first.
    rt_.DestroyImmediate(&c->gameObject());
  }
}

TEST_F(FighterTest, ACooldownShorterThanTheSwingFreesTheFighterForGood) {
  // A record whose swing outlasts its cooldown (the data check reports one).
  CharacterJson& r = Record(Character::FELISE);
  // The record is changed before the fighter is made, so the fighter is built with these timings.
  r.smashActive = 0.5f;
  r.smashCooldown = 0.3f;
  Character* c = MakeFighter(Character::FELISE, Purple());
  Swing(c);
  // At 0.32 s the cooldown of 0.3 s is over while the 0.5 s swing would still be running; the
  // cooldown decides.
  Wait(r.smashCooldown + 0.02f);
  EXPECT_EQ(c->smashState, Character::SS_NORMAL);
  // This runs on to 0.82 s, past the 0.5 s at which the swing would have ended. A late end of
  // swing must not pull the free fighter into SS_END, where nothing would release it again.
  Wait(r.smashActive);
  EXPECT_EQ(c->smashState, Character::SS_NORMAL);
  c->SetSmashState(Character::SS_READY);
  EXPECT_EQ(c->smashState, Character::SS_READY);
}

TEST_F(FighterTest, RequestsThatDoNotFitTheStateAreDropped) {
  Character* c = MakeFighter(Character::PELKA, Purple());
  c->SetSmashState(Character::SS_SMASH);  // a release without a press
  EXPECT_EQ(c->smashState, Character::SS_NORMAL);
  // While the pose runs, press and release are both dropped, not stored for later. That is why the
  // state is still SS_NORMAL after the pair.
  c->SetUltra(true);  // the rage pose
  c->SetSmashState(Character::SS_READY);
  c->SetSmashState(Character::SS_SMASH);
  EXPECT_EQ(c->smashState, Character::SS_NORMAL);
  Wait(0.2f);
  EXPECT_FALSE(c->isRageAnim);
  Swing(c);
  EXPECT_EQ(c->smashState, Character::SS_SMASH);
  // Any of the three clips may be the one played, so they are summed. A total of 1 also shows that
  // the dropped requests above made no sound.
  EXPECT_EQ(CountPlayed(c->sfxSwoosh[0]) + CountPlayed(c->sfxSwoosh[1]) + CountPlayed(c->sfxSwoosh[2]), 1);
}

TEST_F(FighterTest, OrlanAlternatesItsTwoSwings) {
  Character* c = MakeFighter(Character::ORLAN, Purple());
  Character* other = MakeFighter(Character::PELKA, Purple());
  // The first swing already switches to 2, then the id goes back and forth. The other fighter
  // swings just as often and has to stay at 1, so the alternation belongs to ORLAN alone.
  for (int expected : {2, 1, 2}) {
    Swing(c);
    Swing(other);
    EXPECT_EQ(c->curSmashId, expected);
    // Going straight back to SS_NORMAL skips the cooldown, so the next Swing is accepted without
    // waiting.
    c->SetSmashState(Character::SS_NORMAL);
    other->SetSmashState(Character::SS_NORMAL);
  }
  EXPECT_EQ(other->curSmashId, 1);
}

TEST_F(FighterTest, SmashPowerKeepsFastBallsAndLiftsSlowOnes) {
  Record(Character::TAVIK).initPower = 25;
  Record(Character::TAVIK).addPower = 10;
  Character* c = MakeFighter(Character::TAVIK, Purple());
  struct Case {
    float speed, power;
  };
  // The power is the larger of initPower and speed + addPower. With 25 and 10 the two meet at
  // speed 15: a ball at 5 gives 15 and is lifted to 25, one at 15.5 gives 25.5 and keeps its own
  // speed plus 10.
  for (Case k : {Case{0, 25}, Case{5, 25}, Case{15, 25}, Case{15.5f, 25.5f}, Case{40, 50}, Case{150, 160}})
    EXPECT_FLOAT_EQ(c->SmashPower(k.speed), k.power) << "ball at " << k.speed;
  // The fighter is still TAVIK; korvanUltra selects whose ultra effect applies. At speed 5 the
  // lift becomes 2 * 25 = 50, while at 40 the sum 40 + 10 stays as it was.
  c->korvanUltra = Character::FELISE;  // FELISE's ultra doubles the lift of slow balls only
  c->isUltra = true;
  EXPECT_FLOAT_EQ(c->SmashPower(5), 50);
  EXPECT_FLOAT_EQ(c->SmashPower(40), 50);
}

TEST_F(FighterTest, ABallInTheZoneIsSmashedOnTheReleaseOnceAndOwned) {
  Character* c = MakeFighter(Character::ORLAN, Purple(), {-10, -1.9f});
  Ball* b = MakeBall(InZone(c));
  Swing(c);
  Step();
  EXPECT_EQ(b->teamId, Team::PURPLE);
  EXPECT_EQ(b->lastHitter.get(), c);
  // The ball was at rest, so it leaves with initPower alone.
  EXPECT_NEAR(b->Speed(), c->initPower, 1e-3);
  EXPECT_GT(b->Velocity().x, 0);
  EXPECT_LE(std::fabs(Elevation(b->Velocity(), 1)), 10.001f);  // no direction held, ball at mid height
  // A hit ends the active part of the swing at once, well before smashActive has passed; this is
  // what keeps one swing from striking twice.
  EXPECT_EQ(c->smashState, Character::SS_END);
  EXPECT_EQ(engine::Time::timeScale(), 0);  // the hit-stop
  Step(10);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Counted after the extra steps, so a second hit following the hit-stop would show up here as a
  // second sound.
  int smashes = 0;
  for (const auto& clip : c->sfxSmash) smashes += CountPlayed(clip);
  EXPECT_EQ(smashes, 1);
}

TEST_F(FighterTest, ABallEnteringDuringTheSwingIsHit) {
  Character* c = MakeFighter(Character::VORDAK, Yellow(), {10, -1.9f});
  // The ball starts 10 units away from the fighter and flies towards it, so it is outside the zone
  // at the release and gets there only while the swing is active.
  Ball* b = MakeBall({0, -1.9f}, {40, 0});
  Swing(c);
  Step(12);
  EXPECT_EQ(b->teamId, Team::YELLOW);
  EXPECT_LT(b->Velocity().x, 0);
  EXPECT_NEAR(b->Speed(), 40 + c->addPower, 1e-2);
}

TEST_F(FighterTest, NoBallNoHitAndAFadingInvisibleBallIsMissed) {
  Character* c = MakeFighter(Character::ORLAN, Purple(), {-10, -1.9f});
  Ball* b = MakeBall(InZone(c), {0, 0}, Team::YELLOW);
  b->SetInvisiBall(true, 5);
  Swing(c);
  Step(3);
  // The alpha is checked first because the case depends on it: the fade takes 5 s, so after three
  // steps the enemy's ball is still partly visible and cannot be struck.
  EXPECT_GT(b->sr->color.a, 0);
  EXPECT_EQ(b->teamId, Team::YELLOW);
  EXPECT_EQ(b->Speed(), 0);
  // A swing that meets nothing is not spent; it stays active until smashActive runs out, unlike a
  // hit, which moves to SS_END at once.
  EXPECT_EQ(c->smashState, Character::SS_SMASH);
}

TEST_F(FighterTest, AimFollowsTheHeldDirectionOrWhereTheBallTouches) {
  struct Case {
    int teamId;
    Vec2 held;
    float ballDy;  // ball height on the fighter, from its origin
    float centre;  // expected elevation, +-10 of scatter
  };
  // A held direction wins over the contact height: holding forward gives 0 even with the ball at
  // 3.2. With nothing held, the height sets the angle as 100 * dy / collHeight, so 3.2 / 7 gives
  // about 45.7 degrees.
  const Case cases[] = {
      {1, {0, 1}, 0, 50},     {-1, {0, 1}, 0, 50},   {1, {1, -1}, 0, -50}, {-1, {0, -1}, 0, -50},
      {1, {1, 0}, 3.2f, 0},   {-1, {-1, 0}, -3, 0},  {1, {0, 0}, 0, 0},    {-1, {0, 0}, 3.2f, 100 * 3.2f / 7},
      {1, {0, 0}, -3.2f, -100 * 3.2f / 7},
  };
  for (const Case& k : cases) {
    Team* team = k.teamId > 0 ? Purple() : Yellow();
    Character* c = MakeFighter(Character::ORLAN, team, {-10.f * static_cast<float>(k.teamId), -1.9f});
    // The expected angles in the table divide by 7, so they hold only for this height.
    ASSERT_EQ(c->collHeight, 7);
    Ball* b = MakeBall(InZone(c, k.ballDy));
    // Press and release are written out here because the direction has to be set between them.
    c->SetSmashState(Character::SS_READY);
    Step();
    c->Move(k.held);
    c->SetSmashState(Character::SS_SMASH);
    Step();
    // A ball that was missed has zero velocity, and its elevation would come out as 0, which would
    // pass the cases with centre 0.
    ASSERT_GT(b->Speed(), 0) << "case held " << k.held.x << "," << k.held.y;
    EXPECT_GT(b->Velocity().x * static_cast<float>(k.teamId), 0);
    EXPECT_NEAR(Elevation(b->Velocity(), k.teamId), k.centre, 10.2f)
        << "team " << k.teamId << " held " << k.held.x << "," << k.held.y << " ball dy " << k.ballDy;
    rt_.DestroyImmediate(&b->gameObject());
    rt_.DestroyImmediate(&c->gameObject());
    game_->ball = {};
    Step(10);  // past the hit-stop
  }
}

TEST_F(FighterTest, UltraSmashesOfVordakAndBraskoAreStrongerAndMarkTheBall) {
  struct Case {
    int id;
    // Index into ultraParams of the power factor. BRASKO keeps it in slot 1, since his slot 0 is
    // the fade time.
    size_t factorParam;
  };
  for (Case k : {Case{Character::VORDAK, 0}, Case{Character::BRASKO, 1}}) {
    Character* c = MakeFighter(k.id, Purple(), {-10, -1.9f});
    c->isUltra = true;
    Ball* b = MakeBall(InZone(c));
    Swing(c);
    Step();
    // The factor scales addPower only, and the ball is at rest. With initPower 25, addPower 10 and
    // a factor of 2 the result would be 25 + 10 * (2 - 1) = 35.
    float expected = c->initPower + c->addPower * (c->ultraParams[k.factorParam] - 1);
    EXPECT_NEAR(b->Speed(), expected, 1e-3) << c->charName;
    EXPECT_EQ(b->isPowerBall, k.id == Character::VORDAK);
    EXPECT_EQ(b->isInvisiBall, k.id == Character::BRASKO);

    // Anyone else's smash takes the mark off again.
    Character* other = MakeFighter(Character::PELKA, Yellow(), {10, -1.9f});
    // Read now, because the fighter is destroyed on the next line.
    float fade = c->ultraParams[0];
    rt_.DestroyImmediate(&c->gameObject());
    b->Hide();
    Wait(fade + 0.1f);  // an invisible ball can be struck once it has faded out
    b->transform().SetPosition(Vec3(InZone(other)));
    Swing(other);
    Step();
    EXPECT_FALSE(b->isPowerBall);
    EXPECT_FALSE(b->isInvisiBall);
    EXPECT_EQ(b->teamId, Team::YELLOW);
    rt_.DestroyImmediate(&b->gameObject());
    rt_.DestroyImmediate(&other->gameObject());
    game_->ball = {};
    Step(10);
  }
}

TEST_F(FighterTest, AClashOverOneBallInOneStepFavoursNeitherSide) {
  int wins[2] = {0, 0};
  for (uint64_t seed = 1; seed <= 16; ++seed) {
    engine::Random::SetSeed(seed);
    Character* p = MakeFighter(Character::ORLAN, Purple(), {-3, -1.9f});
    Character* y = MakeFighter(Character::ORLAN, Yellow(), {3, -1.9f});
    Ball* b = MakeBall({0, -1.9f});
    p->SetSmashState(Character::SS_READY);
    y->SetSmashState(Character::SS_READY);
    // Both releases fall in one frame, purple's first each time. If call order decided the clash,
    // purple would win all 16 rounds or none.
    InFrame([p, y] {
      p->SetSmashState(Character::SS_SMASH);
      y->SetSmashState(Character::SS_SMASH);
    });
    Step();
    // The winner is picked by comparing with PURPLE, so an untouched neutral ball would otherwise
    // count as a win for yellow.
    ASSERT_NE(b->teamId, Team::NEUTRAL) << "seed " << seed;
    Character* winner = b->teamId == Team::PURPLE ? p : y;
    ++wins[winner->TeamIdx()];
    EXPECT_EQ(b->lastHitter.get(), winner) << "seed " << seed;
    EXPECT_GT(b->Velocity().x * static_cast<float>(b->teamId), 0) << "seed " << seed;
    // Both swings met the ball, so both are spent.
    EXPECT_EQ(p->smashState, Character::SS_END) << "seed " << seed;
    EXPECT_EQ(y->smashState, Character::SS_END) << "seed " << seed;
    for (GameObject* o : {&b->gameObject(), &p->gameObject(), &y->gameObject()}) rt_.DestroyImmediate(o);
    game_->ball = {};
    Step(10);
  }
  // With a fair draw, a given side gets fewer than 3 of 16 wins only about once in 500 runs. The
  // seeds are fixed, so the outcome repeats.
  EXPECT_GE(wins[0], 3);
  EXPECT_GE(wins[1], 3);
}

TEST_F(FighterTest, BraskosSmashHidesTheBallOrShowsItAgainByOwnerAndUltra) {
  struct Case {
    const char* what;
    bool ultra;
    int owner;
    float fade;  // -1: visible; 0: invisible and faded out; > 0: invisible, still fading
    bool shadow;
    bool hit, invisibleAfter;
  };
  const Case cases[] = {
      {"enemy ball that has faded out", true, Team::YELLOW, 0, false, true, true},
      {"his team's ball still fading", true, Team::PURPLE, 5, false, true, true},
      {"enemy ball still fading", true, Team::YELLOW, 5, false, false, true},
      {"his ball after the ultra", false, Team::PURPLE, 0, false, true, false},
      {"shadow ball", true, Team::YELLOW, -1, true, true, false},
  };
  for (const Case& k : cases) {
    Character* c = MakeFighter(Character::BRASKO, Purple(), {-10, -1.9f});
    c->isUltra = k.ultra;
    Ball* b = MakeBall(InZone(c), {0, 0}, k.owner);
    if (k.shadow) {
      b->SetShadowBall();
      b->shadowHp = 2;
    }
    // A fade of 0 makes the ball invisible at once; -1 leaves it alone.
    if (k.fade >= 0) b->SetInvisiBall(true, k.fade);
    Swing(c);
    Step();
    // The ball starts at rest, so any speed means it was struck.
    EXPECT_EQ(b->Speed() > 0, k.hit) << k.what;
    EXPECT_EQ(b->isInvisiBall, k.invisibleAfter) << k.what;
    if (k.hit && k.ultra && k.fade == 0) {
      EXPECT_GT(b->sr->color.a, 0.9f) << k.what << ": a fresh fade from opaque";
    }
    if (k.hit && !k.ultra) {
      EXPECT_LT(b->sr->color.a, 0.5f) << k.what << ": fades back in over the fade time";
    }
    // A smash costs a shadow ball one of its two hit points and leaves its owner as it was, even
    // during the ultra.
    if (k.shadow) {
      EXPECT_EQ(b->shadowHp, 1) << k.what;
      EXPECT_EQ(b->teamId, k.owner) << k.what;
    } else if (k.hit) {
      EXPECT_EQ(b->teamId, Team::PURPLE) << k.what;
    }
    rt_.DestroyImmediate(&b->gameObject());
    rt_.DestroyImmediate(&c->gameObject());
    game_->ball = {};
    Step(10);
  }
}

}  // namespace
}  // namespace fighter_test
