// The running round: start sequence timings, the end of a round by a goal or
// by the timer, draws and ties with their coins, the fast music.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/GameplayBGM.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/Ball.h"
#include "match/Goal.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/HpBar.h"
#include "presentation/hud/LabelRound.h"
#include "match/Vfx.h"
#include "match/VfxManager.h"
#include "tests/match/GameplayFixture.h"

namespace gameplay_test {
namespace {

struct RoundLog {
  int rounds = 0;
  Gameplay::RoundResult last;
};

class FlowTest : public GameplayTest {
 protected:
  FlowTest() {
    Humans(Character::ORLAN, Character::PELKA);
    Gameplay::onRoundEnd = [this](Gameplay&, const Gameplay::RoundResult& r) {
      ++log_.rounds;
      log_.last = r;
    };
  }
  RoundLog log_;
};

TEST_F(FlowTest, StartSequenceActivatesTheRoundAtItsTimes) {
  Gameplay& g = Load(Gameplay::CLASSIC);
  // StartGame comes 1.4 s after the cover opens; everything below counts from it.
  Seconds(1.4f + 0.1f);
  // The spawn burst marks where the ball will appear.
  ASSERT_EQ(VfxManager::instance->lists[VfxManager::BALLSPAWN].size(), 1u);
  Vfx* spawn = VfxManager::instance->lists[VfxManager::BALLSPAWN][0].get();
  ASSERT_NE(spawn, nullptr);
  EXPECT_NEAR(spawn->transform().position().x, g.ballPos.x, 1e-4f);
  EXPECT_NEAR(spawn->transform().position().y, g.ballPos.y, 1e-4f);
  Seconds(0.4f);
  EXPECT_TRUE(g.ball->isHidden());
  EXPECT_FALSE(Played("sounds/voice/round 1"));
  Seconds(0.4f);  // 0.9 s: the ball is out, the round is announced
  EXPECT_FALSE(g.ball->isHidden());
  EXPECT_TRUE(Played("sounds/voice/round 1"));
  EXPECT_EQ(g.labelRound->sprite, 0);
  EXPECT_EQ(g.numberRound->sprite, 1);
  Seconds(0.8f);  // 1.7 s: the round number effect
  EXPECT_EQ(VfxManager::instance->lists[VfxManager::NUMBER1].size(), 1u);
  Seconds(0.6f);  // 2.3 s: the smash call
  EXPECT_TRUE(Played("sounds/voice/smash"));
  Seconds(0.8f);  // 3.1 s
  EXPECT_FALSE(g.isActive);
  EXPECT_FALSE(g.isPauseReady);
  Seconds(0.2f);  // 3.3 s
  EXPECT_TRUE(g.isActive);
  EXPECT_TRUE(g.isPauseReady);
  EXPECT_TRUE(SoundManager::instance->isBattle);
  EXPECT_EQ(SoundManager::instance->bgmClip(), GameplayBGM::instance->Normal);
}

TEST_F(FlowTest, FinalRoundHasItsOwnCaptionAndCall) {
  Gameplay::scores = {1, 1};
  gd_->curRound = 3;
  Gameplay& g = Load(Gameplay::CLASSIC);
  Seconds(1.4f + 2.0f);
  EXPECT_TRUE(g.IsFinalRound());
  EXPECT_EQ(g.labelRound->sprite, 1);
  EXPECT_EQ(g.numberRound->sprite, 0);
  EXPECT_TRUE(Played("sounds/voice/final round"));
  EXPECT_FALSE(Played("sounds/voice/round 3"));
  EXPECT_TRUE(VfxManager::instance->lists[VfxManager::NUMBER3].empty());
}

// The call must agree with the caption: "final round" only in a round that
// can end the match for both sides, and no call for a later round that has no voice.
TEST_F(FlowTest, RoundCallAgreesWithTheCaption) {
  struct Case {
    int maxScore;
    std::array<int, 2> scores;
    int round;
    bool final;
    const char* call;  // nullptr: no call
  };
  const Case cases[] = {
      {5, {2, 2}, 5, false, nullptr},
      {5, {3, 4}, 8, false, nullptr},
      {5, {4, 4}, 9, true, "sounds/voice/final round"},
      {3, {2, 2}, 5, true, "sounds/voice/final round"},
      {3, {2, 1}, 4, false, "sounds/voice/round 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    Gameplay::scores = c.scores;
    gd_->curRound = c.round;
    size_t before = Sfx().size();
    Gameplay& g = Load(Gameplay::CLASSIC, -1, c.maxScore);
    Seconds(1.4f + 1.0f);
    EXPECT_EQ(g.IsFinalRound(), c.final);
    EXPECT_EQ(g.labelRound->sprite, c.final ? 1 : 0);
    EXPECT_EQ(g.numberRound->sprite, c.final ? 0 : c.round);
    std::vector<std::string> calls;
    for (size_t k = before; k < Sfx().size(); ++k)
      if (Sfx()[k].find("round") != std::string::npos) calls.push_back(Sfx()[k]);
    if (c.call)
      EXPECT_EQ(calls, std::vector<std::string>{c.call});
    else
      EXPECT_TRUE(calls.empty()) << calls.front();
  }
}

TEST_F(FlowTest, TimerCountsDownInWholeSecondsRoundedUp) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  EXPECT_EQ(g.canvas->timerText(), "99");
  Seconds(1.5f);
  EXPECT_EQ(g.canvas->timerText(), "98");
  EXPECT_NEAR(g.gameTime, 99 - 1.5f, 0.1f);
}

TEST_F(FlowTest, GoalDownEndsTheRoundAndTheNextRoundFollows) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  // The reloaded scene may reuse the old director's memory: watch the old object go.
  engine::Ref<Gameplay> round1(&g);
  g.SetHp(&g.teams[1], 0);
  EXPECT_TRUE(g.isGameOver);
  EXPECT_TRUE(g.teams[1].chars[0]->isDead);
  EXPECT_FALSE(g.teams[0].chars[0]->isDead);
  EXPECT_EQ(log_.rounds, 0);
  Seconds(0.15f);
  ASSERT_EQ(log_.rounds, 1);
  EXPECT_EQ(log_.last.winner, &g.teams[0]);
  EXPECT_FALSE(log_.last.matchOver);
  EXPECT_EQ(Gameplay::scores, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(gd_->curRound, 2);
  EXPECT_FALSE(g.isActive);
  EXPECT_EQ(Splash::GetCoin(), 0);
  // Hits after the decision change nothing.
  g.SetHp(&g.teams[0], 1);
  EXPECT_EQ(g.teams[0].hp, 5);
  // The scene reloads for round 2 with the score carried.
  Seconds(2.8f + 1.2f + 0.2f);
  EXPECT_FALSE(round1);
  ASSERT_NE(Gameplay::instance, nullptr);
  EXPECT_EQ(Gameplay::instance->curRound, 2);
  EXPECT_EQ(Gameplay::scores, (std::array<int, 2>{1, 0}));
}

TEST_F(FlowTest, MatchWonPaysThirtyCoinsAndResetsTheScores) {
  Gameplay::scores = {0, 1};
  gd_->curRound = 2;
  Gameplay& g = Active(Gameplay::CLASSIC);
  g.SetHp(&g.teams[0], 0);
  Seconds(0.15f);
  ASSERT_EQ(log_.rounds, 1);
  EXPECT_TRUE(log_.last.matchOver);
  EXPECT_EQ(log_.last.matchWinner, &g.teams[1]);
  EXPECT_EQ(Splash::GetCoin(), 30);
  EXPECT_EQ(Gameplay::scores, (std::array<int, 2>{0, 0}));
  // The goal's shatter slows time to 0.1 for 0.2 s of game time, so the call
  // due 2.8 s of game time later comes about 4.6 s of real time later.
  Seconds(5.f);
  EXPECT_TRUE(Played("sounds/voice/winner yellow"));
}

struct TimeUpCase {
  const char* name;
  std::array<int, 2> scoresBefore;
  std::array<int, 2> hp;
  std::array<int, 2> scoresAfter;
  bool matchOver;
  bool tie;
  int coins;
};
void PrintTo(const TimeUpCase& c, std::ostream* os) { *os << c.name; }

class TimeUpTest : public FlowTest, public ::testing::WithParamInterface<TimeUpCase> {};

TEST_P(TimeUpTest, TimerRunsOut) {
  const TimeUpCase& c = GetParam();
  Gameplay::scores = c.scoresBefore;
  gd_->curRound = c.scoresBefore[0] + c.scoresBefore[1] + 1;
  Gameplay& g = Active(Gameplay::CLASSIC);
  g.SetHp(&g.teams[0], c.hp[0]);
  g.SetHp(&g.teams[1], c.hp[1]);
  g.gameTime = 0.01f;
  Seconds(0.05f);
  EXPECT_TRUE(g.isGameOver);
  EXPECT_FALSE(g.isActive);
  EXPECT_TRUE(Played("sounds/voice/time up"));
  EXPECT_EQ(log_.rounds, 0);
  Seconds(1.2f);
  ASSERT_EQ(log_.rounds, 1);
  EXPECT_EQ(log_.last.matchOver, c.matchOver);
  EXPECT_EQ(log_.last.tie, c.tie);
  if (c.hp[0] != c.hp[1]) {
    Team* loser = c.hp[0] < c.hp[1] ? &g.teams[0] : &g.teams[1];
    EXPECT_EQ(log_.last.winner, g.OtherTeam(loser));
    EXPECT_TRUE(loser->chars[0]->isDead);
  } else {
    EXPECT_EQ(log_.last.winner, nullptr);
    EXPECT_TRUE(g.teams[0].chars[0]->isDead && g.teams[1].chars[0]->isDead);
  }
  if (!c.matchOver) {
    EXPECT_EQ(Gameplay::scores, c.scoresAfter);
  }
  EXPECT_EQ(Splash::GetCoin(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, TimeUpTest,
    ::testing::Values(TimeUpCase{"FewerHitPointsLose", {0, 0}, {5, 3}, {1, 0}, false, false, 0},
                      TimeUpCase{"DrawnRoundScoresBoth", {0, 0}, {4, 4}, {1, 1}, false, false, 20},
                      TimeUpCase{"DrawInTheFinalRoundTies", {1, 1}, {2, 2}, {0, 0}, true, true, 20},
                      TimeUpCase{"DrawThatEndsTheMatchForOne", {1, 0}, {3, 3}, {0, 0}, true, false, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Between TIME UP and the verdict nobody is driven any more: nobody may slide on either.
TEST_F(FlowTest, FightersStandStillFromTimeUpToTheVerdict) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* runner = g.teams[0].chars[0].get();
  input_->SetKey(engine::Key::W, true);  // key1 up: runs along the goal line, clear of walls for a while
  Seconds(0.1f);
  ASSERT_GT(runner->rb->velocity().Length(), 1.f);
  g.gameTime = 0.02f;
  Seconds(0.05f);
  ASSERT_TRUE(g.isGameOver);
  float y = runner->transform().position().y;
  Seconds(0.8f);
  EXPECT_NEAR(runner->transform().position().y, y, 1e-3f);
  EXPECT_LT(runner->rb->velocity().Length(), 1e-3f);
  input_->SetKey(engine::Key::W, false);
}

// The arcade player is whoever is at the controls: a push on another device
// than the one that last pressed a button steers the fighter.
TEST_F(FlowTest, ArcadeFighterFollowsWhicheverDeviceMoves) {
  Bots({}, {Character::PELKA});
  Controller* arcade = gd_->CreateArcadeController();
  arcade->teamId = Team::PURPLE;
  arcade->charId = Character::ORLAN;
  gd_->players[0] = {engine::Ref<Controller>(arcade)};
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* fighter = g.teams[0].chars[0].get();
  input_->SetKey(engine::Key::J, true);  // key1's smash: key1 is the last active device
  Seconds(0.05f);
  input_->SetKey(engine::Key::J, false);
  input_->SetKey(engine::Key::Up, true);  // key2 pushes up
  Seconds(0.1f);
  EXPECT_GT(fighter->rb->velocity().y, 1.f);
  input_->SetKey(engine::Key::Up, false);
}

// A person on a gamepad runs wherever the stick leans, short of its edge and
// on the diagonals too.
TEST_F(FlowTest, GamepadStickDrivesTheFighterDiagonally) {
  input_->ConnectJoystick(1, "Pad A");
  Frames(1);
  gd_->InitControllers();
  Bots({}, {Character::PELKA});
  Controller* pad = nullptr;
  for (auto& c : gd_->controllers)
    if (c->id == Controller::JOY1) pad = c.get();
  ASSERT_NE(pad, nullptr);
  pad->teamId = Team::PURPLE;
  pad->charId = Character::ORLAN;
  gd_->players[0] = {engine::Ref<Controller>(pad)};
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* fighter = g.teams[0].chars[0].get();
  struct Case {
    float x, y;
    int signX, signY;
  };
  for (Case c : {Case{0.71f, 0.71f, 1, 1}, Case{0.9f, 0, 1, 0}, Case{-0.6f, -0.6f, -1, -1}, Case{0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    input_->SetJoystickAxis(1, 0, c.x);
    input_->SetJoystickAxis(1, 1, c.y);
    Seconds(0.1f);
    Vec2 v = fighter->rb->velocity();
    auto sign = [](float f) { return f > 1.f ? 1 : (f < -1.f ? -1 : 0); };
    EXPECT_EQ(sign(v.x), c.signX);
    EXPECT_EQ(sign(v.y), c.signY);
  }
}

TEST_F(FlowTest, LowHitPointsSwitchToTheFastTrackOnce) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  int starts = SoundManager::instance->bgmStarts();
  g.SetHp(&g.teams[0], 3);
  EXPECT_FALSE(g.isFast);
  g.AddHp(&g.teams[0], -1);
  EXPECT_EQ(g.teams[0].hp, 2);
  EXPECT_TRUE(g.isFast);
  EXPECT_EQ(SoundManager::instance->bgmClip(), GameplayBGM::instance->Fast);
  EXPECT_EQ(SoundManager::instance->bgmStarts(), starts + 1);
  g.AddHp(&g.teams[1], -4);
  EXPECT_EQ(SoundManager::instance->bgmStarts(), starts + 1);
}

TEST_F(FlowTest, GoalHitsCountOnlyWhileTheRoundRuns) {
  Gameplay& g = Load(Gameplay::CLASSIC);
  g.AddHp(&g.teams[1], -2);
  EXPECT_EQ(g.teams[1].hp, 5);
  Seconds(4.7f);
  g.AddHp(&g.teams[1], -2);
  EXPECT_EQ(g.teams[1].hp, 3);
  // The HUD row of the team shows as many pips as it has hit points.
  int shown = 0;
  for (auto& pip : g.canvas->hpBars[1]) shown += pip->isVisible ? 1 : 0;
  EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace gameplay_test

namespace gameplay_test {
namespace {

struct ArcadeEndCase {
  const char* name;
  int opponent;
  bool playerWins;
  int stageAfter;
  bool arcadeWin;
  bool ladderFinished;  // the player's fighter has its arcade win recorded
};
void PrintTo(const ArcadeEndCase& c, std::ostream* os) { *os << c.name; }

class ArcadeEndTest : public FlowTest, public ::testing::WithParamInterface<ArcadeEndCase> {};

bool HasQuotes(int id) {
  if (!TextData::instance) return false;
  const auto& quotes = TextData::instance->data.winQuote;
  return id >= 0 && id < static_cast<int>(quotes.size()) && !quotes[id].texts.empty();
}

// The quotes the story may pick from for fighter `id`.
bool IsQuoteOf(const std::string& story, int id) {
  const auto& quotes = TextData::instance->data.winQuote;
  if (id < 0 || id >= static_cast<int>(quotes.size())) return false;
  const auto& texts = quotes[id].texts;
  return std::find(texts.begin(), texts.end(), story) != texts.end();
}

TEST_P(ArcadeEndTest, FinalRoundOfAnArcadeFight) {
  const ArcadeEndCase& c = GetParam();
  Humans(Character::ORLAN, c.opponent);
  gd_->isArcade = true;
  gd_->arcadeCurStage = 3;
  Gameplay::scores = {1, 1};
  gd_->curRound = 3;
  ASSERT_TRUE(SaveData::instance);
  SaveData::instance->data.charWin.assign(11, false);
  Gameplay& g = Active(Gameplay::CLASSIC);
  g.SetHp(&g.teams[c.playerWins ? 1 : 0], 0);
  Seconds(0.15f);
  ASSERT_EQ(log_.rounds, 1);
  EXPECT_TRUE(log_.last.matchOver);
  EXPECT_EQ(Splash::GetCoin(), 30);
  EXPECT_EQ(gd_->arcadeCurStage, c.stageAfter);
  EXPECT_EQ(g.canvas->arcadeWin, c.arcadeWin);
  EXPECT_EQ(SaveData::instance->data.charWin[Character::ORLAN], c.ladderFinished);
  // The story belongs to the winner's fighter.
  const int winnerId = c.playerWins ? Character::ORLAN : c.opponent;
  if (HasQuotes(winnerId)) {
    EXPECT_TRUE(IsQuoteOf(g.canvas->story, winnerId)) << g.canvas->story;
  }
  // An arcade fight goes on through the story, not straight to another scene.
  EXPECT_TRUE(ScreenTransititon::instance->pendingScene.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ArcadeEndTest,
    ::testing::Values(ArcadeEndCase{"BeatingAnOpponentClimbsTheLadder", Character::PELKA, true, 4, true, false},
                      ArcadeEndCase{"BeatingKorvanFinishesTheLadder", Character::KORVAN, true, -1, true, true},
                      ArcadeEndCase{"LosingKeepsTheStage", Character::PELKA, false, 3, false, false},
                      ArcadeEndCase{"LosingToKorvanKeepsTheStage", Character::KORVAN, false, 3, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gameplay_test

namespace gameplay_test {
namespace {

// A computer player on purple and a person on yellow: the touch controls and
// the touch ultra button belong to different fighters.
class TouchTest : public FlowTest {
 protected:
  TouchTest() {
    Controller* bot = gd_->CreateBotController();
    bot->teamId = Team::PURPLE;
    bot->charId = Character::ORLAN;
    bot->botLevel = 1;
    gd_->players[0] = {engine::Ref<Controller>(bot)};
  }
};

TEST_F(TouchTest, TouchUltraStartsTheFirstHumanFightersUltra) {
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* person = g.teams[1].chars[0].get();
  g.SetRage(person, Character::MAXRAGE, false);
  g.OnUltraClick();  // looks the fighter up itself
  EXPECT_EQ(g.GetMainCharacter(), person);
  EXPECT_TRUE(person->isUltra);
  EXPECT_FALSE(g.teams[0].chars[0]->isUltra);
}

struct RageHudCase {
  const char* name;
  int side;
  int rage;
  bool label;
  bool button;
};
void PrintTo(const RageHudCase& c, std::ostream* os) { *os << c.name; }

class RageHudTest : public TouchTest, public ::testing::WithParamInterface<RageHudCase> {};

TEST_P(RageHudTest, FullRageShowsTheLabelAndOnlyPurpleGetsTheButton) {
  const RageHudCase& c = GetParam();
  Gameplay& g = Active(Gameplay::CLASSIC);
  Character* ch = g.teams[c.side].chars[0].get();
  g.SetRage(ch, Character::MAXRAGE, false);
  g.SetRage(ch, c.rage, false);
  engine::GameObject* label = g.canvas->rageLabels[c.side].get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->activeSelf(), c.label);
  ASSERT_FALSE(g.canvas->rageBtns.empty());
  ASSERT_NE(g.canvas->rageBtns[0].get(), nullptr);
  EXPECT_EQ(g.canvas->rageBtns[0].get()->activeSelf(), c.button);
}

INSTANTIATE_TEST_SUITE_P(Sides, RageHudTest,
                         ::testing::Values(RageHudCase{"PurpleFull", 0, Character::MAXRAGE, true, true},
                                           RageHudCase{"PurpleNotFull", 0, 49, false, false},
                                           RageHudCase{"YellowFull", 1, Character::MAXRAGE, true, false},
                                           RageHudCase{"YellowEmptied", 1, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gameplay_test
