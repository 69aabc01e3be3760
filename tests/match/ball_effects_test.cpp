// What the ball leaves behind: a trail image every physics step (none while
// parked or invisible), bursts and sounds by what it struck.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/vfx/BallTrail.h"
#include "match/VfxManager.h"
#include "tests/match/ArenaFixture.h"

namespace arena_test {
namespace {

// Gives the ball a pool of effects and a sound log to write to, both made before a test creates
// its ball. The effects hold just the components the ball's code touches.
class BallEffects : public ArenaTest {
 protected:
  BallEffects() {
    vfx_ = &rt_.CreateObject("VfxManager")->AddComponent<VfxManager>();
    // `id` is captured by value, since the builder runs later, whenever a pool needs a new object,
    // and by then the loop variable is gone.
    for (int id = 0; id < VfxManager::COUNT; ++id)
      vfx_->templates[static_cast<size_t>(id)] = engine::Template("Vfx", [id](GameObject& o) {
        o.AddComponent<engine::SpriteRenderer>();
        if (id == VfxManager::BALLTRAIL) {
          // The trail picks its picture by index from this list: 2 for a yellow ball and 4 for a
          // power ball in the test below.
          o.AddComponent<BallTrail>().sprites = {"vfx_0_0", "vfx_0_1", "vfx_0_2", "vfx_0_3", "vfx_0_4"};
        } else {
          o.AddComponent<Vfx>();
        }
      });
    sound_ = &rt_.CreateObject("SoundManager")->AddComponent<SoundManager>();
  }

  // Pools also keep images that have finished, so the size of a list says nothing about how many
  // are showing; hence the count by isActive.
  int Active(int id) const {
    const auto& pool = vfx_->lists[static_cast<size_t>(id)];
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& v) { return v && v->isActive; }));
  }
  // True if one of the clips was played at any time since the fixture was built. The ball may
  // choose between several clips for one event, so a single name would not do.
  bool Played(const std::vector<std::string>& clips) const {
    for (const auto& p : sound_->playedSfx())
      if (std::find(clips.begin(), clips.end(), p) != clips.end()) return true;
    return false;
  }

  VfxManager* vfx_ = nullptr;
  SoundManager* sound_ = nullptr;
};

TEST_F(BallEffects, TrailEveryStepInTheOwnersPicture) {
  Ball* ball = MakeBall({0, 0}, {20, 0}, Team::YELLOW);
  Step(10);
  EXPECT_EQ(Active(VfxManager::BALLTRAIL), 10);
  auto* trail = ball->newBallTrail.get();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->sr->sprite, "vfx_0_2");
  ball->SetPowerBall(true);
  // The new picture appears on an image laid after the change, so one step is needed before
  // looking.
  Step();
  EXPECT_EQ(ball->newBallTrail->sr->sprite, "vfx_0_4");
  // Each image fades by a tenth a step and frees itself: the pool stops growing.
  Step(60);
  // 71 steps have laid 71 images by now. The pool can stay at 46 or fewer only if finished images
  // are used again.
  EXPECT_LE(vfx_->lists[VfxManager::BALLTRAIL].size(), 46u);
}

TEST_F(BallEffects, NoTrailWhileParkedOrInvisible) {
  Ball* ball = MakeBall({0, 0}, {20, 0}, Team::PURPLE);
  ball->Hide();
  Step(5);
  EXPECT_EQ(Active(VfxManager::BALLTRAIL), 0);
  ball->Show();
  // The fade takes 0.1 s, yet no image may appear during it: the trail stops when the ball starts
  // to vanish, not when it has vanished.
  ball->SetInvisiBall(true, 0.1f);
  Step(5);
  EXPECT_EQ(Active(VfxManager::BALLTRAIL), 0);
}

// `tag` decides both what is built and which sound is expected; `burst` is the effect that must
// appear exactly once.
struct StrikeCase {
  const char* name;
  const char* tag;  // what the ball flies into
  int ballTeam;
  int burst;        // effect expected at the contact point
};
void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

class BallStrike : public BallEffects, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(BallStrike, ShowsTheBurstOfWhatItStruck) {
  const StrikeCase& sc = GetParam();
  game_->isActive = true;
  // A goal hit needs a real goal with its team. For other tags a tagged wall is enough, and its
  // near face at 21.5 - 0.5 = 21 gives the same contact x as the goal, so one position check
  // serves all rows.
  if (std::string(sc.tag) == "Goal")
    MakeGoal(Gameplay::CLASSIC, Yellow(), {22.2f, -1.9f});
  else
    Wall({21.5f, -1.9f}, {1, 30}, sc.tag);
  Ball* ball = MakeBall({15, -1.9f}, {60, 0}, sc.ballTeam);
  StepUntilTurned(ball);
  ASSERT_NE(ball->newVfx.get(), nullptr);
  EXPECT_EQ(Active(sc.burst), 1);
  EXPECT_NEAR(ball->newVfx->transform().position().x, 21, 0.1f);
  // The sound follows the thing struck and not the owner: the ball's own goal shows the wall burst
  // but still plays a goal sound.
  EXPECT_TRUE(Played(std::string(sc.tag) == "Goal" ? ball->sfxGoalHit : ball->sfxWallHit));
}

// The goal burst is kept for a ball of the other team. An own or neutral ball on the yellow goal
// shows the wall burst.
INSTANTIATE_TEST_SUITE_P(Targets, BallStrike,
                         ::testing::Values(StrikeCase{"Wall", "Block", Team::PURPLE, VfxManager::WALLHIT},
                                           StrikeCase{"EnemyGoalPurple", "Goal", Team::PURPLE, VfxManager::GOALHIT1},
                                           StrikeCase{"OwnGoal", "Goal", Team::YELLOW, VfxManager::WALLHIT},
                                           StrikeCase{"NeutralOnGoal", "Goal", Team::NEUTRAL, VfxManager::WALLHIT}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallEffects, MinionHitsSoundByOutcome) {
  game_->isActive = true;
  Minion* m = MakeMinion(Yellow(), {20.4f, -1.9f});
  Ball* ball = MakeBall({15, -1.9f}, {60, 0}, Team::YELLOW);
  StepUntilTurned(ball);
  EXPECT_EQ(sound_->playedSfx().back(), ball->sfxMinionHit[0]);  // own minion: the harmless bounce
  EXPECT_EQ(Active(VfxManager::MINIONHIT), 0);

  // The ball changes sides and is set down at rest away from the minion before it is sent again.
  // Fired at once, it could still count as the same touch and the hit would be ignored.
  ball->SetTeamId(Team::PURPLE);
  ball->SetVelocity({});
  ball->transform().SetPosition({15, -1.9f});
  Step(20);  // clear of the retouch window and back at rest, then the hit
  ball->SetVelocity({60, 0});
  StepUntilTurned(ball);
  // From 2 to 1, which also shows that the earlier touch by its own team's ball took nothing.
  EXPECT_EQ(m->hp, 1);
  const auto& hits = ball->sfxMinionHit;
  // Clip 0 belongs to the harmless bounce, so a real hit must use one of the others; the search
  // starts at the second.
  EXPECT_NE(std::find(hits.begin() + 1, hits.end(), sound_->playedSfx().back()), hits.end());
  EXPECT_EQ(Active(VfxManager::MINIONHIT), 1);
}

}  // namespace
}  // namespace arena_test
