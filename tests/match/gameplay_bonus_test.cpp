// The bonus stage (waves of minions, icons, the rage it leaves) and the
// attract match between two computer players.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/GameplayBGM.h"
#include "engine/input/Input.h"
#include "match/Minion.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/ScoreMinigame.h"
#include "tests/match/GameplayFixture.h"

namespace gameplay_test {
namespace {

class BonusTest : public GameplayTest {
 protected:
  BonusTest() {
    gd_->isArcade = true;
    gd_->arcadeCurStage = 2;
    // 14 minions in all over three waves, each wave lasting up to 10 s once its minions are out.
    gd_->data.gameplay.minigameWave = {4, 6, 4};
    gd_->data.gameplay.minigameLifetime = 10;
    // The player's fighter alone; nobody drives it.
    for (auto& side : gd_->players) side.clear();
    Controller* c = gd_->controllers[0].get();
    c->teamId = Team::PURPLE;
    c->charId = Character::ORLAN;
    // Only side 0 gets a fighter; side 1 stays empty, and its place is taken by the minions.
    gd_->players[0].emplace_back(c);
  }

  std::vector<Minion*> Shown(Gameplay& g) {
    std::vector<Minion*> out;
    // A minion counts as shown only if it is both active and alive, so a killed one drops out even
    // while its object is still active.
    for (auto& m : g.minions[1])
      if (m->gameObject().activeSelf() && m->hp > 0) out.push_back(m.get());
    return out;
  }

  // What the ball does to a minion in the bonus stage: one hit kills.
  void Kill(Gameplay& g, Minion* m) {
    m->SetHP(0);
    g.MinionDies(m);
  }

  int Icons(Gameplay& g, int sprite) {
    return static_cast<int>(std::count_if(g.canvas->miniScores.begin(), g.canvas->miniScores.end(),
                                          [sprite](auto& s) { return s->id == sprite; }));
  }
};

TEST_F(BonusTest, StageHasOnlyHiddenYellowMinionsAndNoGoals) {
  Gameplay& g = Load(Gameplay::MINIGAME);
  EXPECT_TRUE(g.minions[0].empty());
  // The pool is larger than the biggest wave of 6, so the waves reuse the same objects.
  ASSERT_EQ(g.minions[1].size(), 10u);
  for (auto& m : g.minions[1]) {
    EXPECT_FALSE(m->gameObject().activeSelf());
    // The minions stand on yellow's side but point to the player's fighter, as yellow has none.
    EXPECT_EQ(m->chara.get(), g.teams[0].chars[0].get());
  }
  EXPECT_FALSE(g.teams[0].goal || g.teams[1].goal);
  EXPECT_TRUE(g.teams[1].chars.empty());
  EXPECT_EQ(g.canvas->miniScores.size(), 20u);
}

TEST_F(BonusTest, WavesAllHitLeaveThirtyFiveRage) {
  Gameplay& g = Active(Gameplay::MINIGAME);
  const int waves[3] = {4, 6, 4};
  for (int w = 0; w < 3; ++w) {
    SCOPED_TRACE("wave " + std::to_string(w + 1));
    Seconds(0.7f);  // the wave's minions come back 0.6 s after it begins
    std::vector<Minion*> shown = Shown(g);
    ASSERT_EQ(static_cast<int>(shown.size()), waves[w]);
    // At the start of a wave the clock holds the lifetime plus the 0.6 s delay. After 0.7 s it
    // reads 10 + 0.6 - 0.7 = 9.9.
    EXPECT_NEAR(g.gameTime, 10 + 0.6f - 0.7f, 0.15f);
    // The list was taken before the first kill, so the next wave, started by the last one, cannot
    // change it. Waves count from 1, and 4 means that all three are done.
    for (Minion* m : shown) Kill(g, m);
    // Cleared early: the next wave (or the end) at once.
    EXPECT_EQ(g.minigameCurWave, w + 2 > 3 ? 4 : w + 2);
  }
  EXPECT_EQ(Icons(g, ScoreMinigame::SUCCESS), 14);
  EXPECT_EQ(gd_->arcadeRage, 35);
  EXPECT_EQ(gd_->arcadeCurStage, 3);
  EXPECT_TRUE(g.canvas->arcadeWin);
  EXPECT_EQ(Splash::GetCoin(), 30);
  // The ladder goes on to the next opponent's reveal, no second round.
  Seconds(5.7f);
  EXPECT_TRUE(ScreenTransititon::instance->pendingScene.empty());
  Seconds(0.2f + 1.6f);
  EXPECT_EQ(rt_.scenes().activeName(), "ArcadeEnemy");
  EXPECT_EQ(gd_->curRound, 1);
}

TEST_F(BonusTest, MinionsThatOutliveTheirWaveAreMissed) {
  Gameplay& g = Active(Gameplay::MINIGAME);
  Seconds(0.7f);
  std::vector<Minion*> shown = Shown(g);
  ASSERT_EQ(shown.size(), 4u);
  // One of four is hit, so the wave has to end with one success icon and three fail icons.
  Kill(g, shown[0]);
  // 3 s before the wave leaves, its survivors blink.
  Seconds(10.6f - 0.7f - 3.1f);
  EXPECT_TRUE(g.minigameBlinking);
  EXPECT_TRUE(shown[1]->isBlinking());
  // About 10.7 s into the wave, just past its 10.6 s. The second wave has begun, but its minions
  // need another 0.6 s to come back, so the survivor is still inactive below.
  Seconds(3.2f);
  EXPECT_EQ(g.minigameCurWave, 2);
  EXPECT_EQ(Icons(g, ScoreMinigame::SUCCESS), 1);
  EXPECT_EQ(Icons(g, ScoreMinigame::FAIL), 3);
  EXPECT_FALSE(shown[1]->gameObject().activeSelf());
}

TEST_F(BonusTest, LastTwoWavesPlayTheFastTrack) {
  gd_->maxScore = 3;  // an arcade match length does not make the stage longer
  Gameplay& g = Active(Gameplay::MINIGAME);
  // The stage sets its own length of 1 and ignores the 3 from the game data.
  EXPECT_EQ(g.maxScore, 1);
  EXPECT_FALSE(g.isFast);
  Seconds(0.7f);
  // Clearing the first of three waves leaves two, and the music changes at that moment, not when
  // the next minions appear.
  for (Minion* m : Shown(g)) Kill(g, m);
  EXPECT_TRUE(g.isFast);
  EXPECT_EQ(SoundManager::instance->bgmClip(), GameplayBGM::instance->Fast);
}

class AttractTest : public GameplayTest {
 protected:
  AttractTest() {
    gd_->isAttractMode = true;
    // Both sides start without fighters, so the ones found after loading were put there by the
    // BOTFIGHT mode itself.
    Bots({}, {});
  }
};

TEST_F(AttractTest, BotFightMakesTwoLevelFiveComputerPlayersOnARandomArena) {
  gd_->maxScore = 3;
  Gameplay& g = Load(Gameplay::BOTFIGHT, Background::EARTH, 3);
  EXPECT_TRUE(g.isBotFight);
  EXPECT_EQ(gd_->versusType, GameData::ONEVONE);
  // The length is fixed at 2, although both the game data and the Load call ask for 3.
  EXPECT_EQ(g.maxScore, 2);
  // Loading replaces BOTFIGHT in gameMode with the arena it drew, from 0 to 4. The director's mode
  // and the background have to agree with that number.
  EXPECT_GE(gd_->gameMode, 0);
  EXPECT_LE(gd_->gameMode, 4);
  EXPECT_EQ(g.mode, gd_->gameMode);
  EXPECT_EQ(Background::instance->id, gd_->gameMode);
  for (int side = 0; side < 2; ++side) {
    ASSERT_EQ(gd_->players[side].size(), 1u);
    Controller* c = gd_->players[side][0].get();
    EXPECT_EQ(c->id, Controller::BOT);
    EXPECT_EQ(c->botLevel, 5);
    EXPECT_EQ(c->teamId, side == 0 ? Team::PURPLE : Team::YELLOW);
    EXPECT_GE(c->charId, 0);
    EXPECT_LE(c->charId, 9);
    EXPECT_TRUE(c->bot);
  }
}

TEST_F(AttractTest, AnyKeyReturnsToTheTitle) {
  Gameplay& g = Load(Gameplay::BOTFIGHT);
  Seconds(2);
  // A score other than zero, so that the reset below can be seen.
  Gameplay::scores = {1, 0};
  input_->SetKey(engine::Key::Space, true);
  Frames(1);
  EXPECT_TRUE(g.isGameOver);
  EXPECT_EQ(Gameplay::scores, (std::array<int, 2>{0, 0}));
  EXPECT_TRUE(gd_->botControllers.empty());
  EXPECT_EQ(ScreenTransititon::instance->pendingScene, "Title");
  // The key only queues the scene; the switch itself comes after the transition.
  Seconds(1.6f);
  EXPECT_EQ(rt_.scenes().activeName(), "Title");
}

TEST_F(AttractTest, AGamepadChangeEndsIt) {
  Gameplay& g = Active(Gameplay::BOTFIGHT);
  gd_->controllerChange = true;
  Frames(1);
  // The flag is cleared when it is handled, so the same change cannot end the next match too.
  EXPECT_FALSE(gd_->controllerChange);
  EXPECT_TRUE(g.isGameOver);
  EXPECT_FALSE(g.isActive);
  EXPECT_EQ(ScreenTransititon::instance->pendingScene, "Title");
}

TEST_F(AttractTest, EachRoundDrawsNewFightersAndArena) {
  Gameplay& g = Active(Gameplay::BOTFIGHT);
  // The reloaded scene may reuse the old director's memory: watch the old object go.
  engine::Ref<Gameplay> round1(&g);
  g.SetHp(&g.teams[1], 0);
  Seconds(0.2f);
  // The end of the round puts BOTFIGHT back in place of the drawn arena number, so the reloaded
  // scene makes a new draw.
  EXPECT_EQ(gd_->gameMode, Gameplay::BOTFIGHT);
  Seconds(5);
  EXPECT_FALSE(round1);
  ASSERT_NE(Gameplay::instance, nullptr);
  EXPECT_TRUE(Gameplay::instance->isBotFight);
  // The fighters and the arena are new, but the score carries over within the match.
  EXPECT_EQ(Gameplay::scores, (std::array<int, 2>{1, 0}));
}

TEST_F(AttractTest, MatchEndGoesToTheOpeningAndPays) {
  // Purple needs one more win for the match length of 2, so emptying yellow's hit points ends the
  // match and not just the round.
  Gameplay::scores = {1, 0};
  gd_->curRound = 2;
  Gameplay& g = Active(Gameplay::BOTFIGHT);
  g.SetHp(&g.teams[1], 0);
  Seconds(0.2f);
  EXPECT_EQ(Splash::GetCoin(), 30);
  EXPECT_EQ(ScreenTransititon::instance->pendingScene, "Opening");
}

}  // namespace
}  // namespace gameplay_test
