// The state the match's widgets keep: trail fade, rage drain, band wrap, and
// the end menu and win quote of the canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "match/Character.h"
#include "match/Gameplay.h"
#include "persist/TextData.h"
#include "presentation/vfx/BallTrail.h"
#include "presentation/background/BgUltra.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/RageBar.h"
#include "presentation/vfx/UltraLine.h"
#include "screens/front/BootScene.h"
#include "tests/support/GameFixture.h"

namespace widget_test {
namespace {

using namespace tumbleberry;

class WidgetTest : public testing_support::GameTest {
 protected:
  WidgetTest() { CreatePersistentManagers(rt_); }
  // Each frame lasts exactly one fixed step, so n frames run n physics steps; at 0.02 s a step, 50
  // make a second.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt_.Frame(engine::Time::fixedDeltaTime);
  }
  // Counts 60 frames to the second; rounding keeps a product just under a whole number from losing
  // a frame.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(WidgetTest, BallTrailFadesByATenthPerStepAndIsFreedAfterFortyFour) {
  engine::GameObject* o = rt_.CreateObject("Trail");
  o->AddComponent<engine::SpriteRenderer>();
  auto& trail = o->AddComponent<BallTrail>();
  trail.Begin();
  // 0.9 to the 43rd is about 0.0108 and the 44th step would bring 0.0097, so the checks on either
  // side pin the last live step.
  Steps(43);
  EXPECT_TRUE(trail.isActive);
  EXPECT_NEAR(trail.alpha, std::pow(0.9f, 43), 1e-5f);
  Steps(1);
  EXPECT_FALSE(trail.isActive);
}

TEST_F(WidgetTest, RageBarDrainsEvenlyOverTheUltra) {
  engine::GameObject* o = rt_.CreateObject("RageBar");
  o->AddComponent<engine::RectTransform>().sizeDelta = {200, 10};
  auto& bar = o->AddComponent<RageBar>();
  EXPECT_FLOAT_EQ(bar.maxWidth, 200);
  // 50 is a full bar: further down, 25 settles at half of the 200 width.
  bar.SetRage(50, false, 1);
  EXPECT_TRUE(bar.vfxShown);
  bar.SetMode(RageBar::ON);
  bar.SetRage(0, true, 5);
  EXPECT_TRUE(bar.vfxShown);  // the ultra keeps the full-rage effect on
  Steps(125);                 // half of 5 s
  // A 5 s drain of 200 takes 250 steps, 0.8 a step, so the 0.5 tolerance catches a bar that is one
  // step off.
  EXPECT_NEAR(bar.width, 100, 0.5f);
  Steps(130);
  EXPECT_FLOAT_EQ(bar.width, 0);
  // Outside an ultra a change takes 0.4 s.
  bar.SetMode(RageBar::OFF);
  // The same 5 as in the ultra, but with the mode OFF it does not set the pace: 22 steps are only
  // 0.44 s.
  bar.SetRage(25, true, 5);
  Steps(22);
  EXPECT_FLOAT_EQ(bar.width, 100);
}

TEST_F(WidgetTest, UltraBandsWrapAroundTheirLoop) {
  struct Case {
    int team;
    float from, expect;
  };
  // The loop is 96 wide, from -48 to 48. A band wraps at the edge its team runs to, and reaching
  // that edge exactly is enough; 10 lies inside and stays.
  for (Case c : {Case{-1, -48.f, 48.f}, Case{1, 48.f, -48.f}, Case{1, 10.f, 10.f}}) {
    engine::GameObject* o = rt_.CreateObject("Band");
    auto& band = o->AddComponent<BgUltra>();
    band.teamId = c.team;
    o->transform().localPosition.x = c.from;
    Frames(1);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, c.expect) << "team " << c.team << " from " << c.from;
  }
}

TEST_F(WidgetTest, UltraLinesRunTowardTheOpponentAndWrapAtTheirEnd) {
  struct Case {
    int team;
    bool moving;
    float from, expect;  // expect: in frames' worth of travel added to `from`, then wrapped
  } cases[] = {
      {1, false, 36.f, -36.f},  {-1, false, -36.f, 36.f}, {1, false, 10.f, 10.f},
      {-1, false, 35.f, 35.f},  {1, true, 0.f, 0.f},      {1, true, 35.9f, 35.9f - 72.f},
      {-1, true, -35.9f, -35.9f + 72.f},
  };
  for (const Case& c : cases) {
    engine::GameObject* o = rt_.CreateObject("Line");
    o->AddComponent<engine::SpriteRenderer>();
    auto& line = o->AddComponent<UltraLine>();
    line.teamId = c.team;
    line.isMoving = c.moving;
    o->transform().localPosition.x = c.from;
    Frames(1);
    // The loop is 72 wide, and a moving line keeps its overshoot: from 35.9 it passes 36 and lands
    // at 35.9 - 72 plus the frame's travel, not at -36. Team 1 runs right and team -1 left, hence
    // the factor.
    float travel = c.moving ? line.speed1 * static_cast<float>(c.team) * engine::Time::deltaTime() : 0;
    EXPECT_NEAR(o->transform().localPosition.x, c.expect + travel, 1e-4f)
        << "team " << c.team << (c.moving ? " moving" : " at rest") << " from " << c.from;
  }
  // Lines and bands at rest sleep through the frames; a move sets them running again.
  engine::GameObject* lineObj = rt_.CreateObject("Line");
  lineObj->AddComponent<engine::SpriteRenderer>();
  auto& line = lineObj->AddComponent<UltraLine>();
  engine::GameObject* bandObj = rt_.CreateObject("Band");
  bandObj->AddComponent<engine::SpriteRenderer>();
  auto& band = bandObj->AddComponent<BgUltra>();
  Frames(3);
  line.Move(1);
  band.Move(1);
  // One full frame of travel from 0 is expected, so waking must not cost a frame; an object still
  // asleep would read 0.
  Frames(1);
  EXPECT_NEAR(lineObj->transform().localPosition.x, line.speed1 * engine::Time::deltaTime(), 1e-4f);
  EXPECT_NEAR(bandObj->transform().localPosition.x, band.speed * engine::Time::deltaTime(), 1e-4f);
}

class CanvasTest : public WidgetTest {
 protected:
  CanvasTest() {
    game_ = &rt_.CreateObject("Gameplay")->AddComponent<Gameplay>();
    // The match's own per-frame logic stays off; the tests set its fields and drive the canvas
    // directly.
    game_->enabled = false;
    engine::GameObject* cv = rt_.CreateObject("Canvas");
    canvas_ = &cv->AddComponent<GameCanvas>();
    canvas_->game = game_;
    for (auto& item : canvas_->endMenus) item = rt_.CreateObject("Item", cv);
    canvas_->textStory = &rt_.CreateObject("Story", cv)->AddComponent<engine::Text>();
    game_->canvas = canvas_;
    // Runs only once both objects point at each other and the menu items exist, so the canvas's
    // first frame finds them.
    Frames(1);
  }
  // The frame with the key up makes the next Press a fresh press rather than a held key.
  void Press(engine::Key key) {
    input_->SetKey(key, true);
    Frames(1);
    input_->SetKey(key, false);
    Frames(1);
  }
  Gameplay* game_;
  GameCanvas* canvas_;
};

TEST_F(CanvasTest, ArcadeMenuSkipsStageSelect) {
  GameData::instance->isArcade = true;
  canvas_->ShowEndMenu();
  EXPECT_EQ(canvas_->menu.index, GameCanvas::REMATCH);
  Frames(20);
  EXPECT_FALSE(canvas_->endMenus[GameCanvas::STAGESELECT]->activeSelf());
  EXPECT_TRUE(canvas_->endMenus[GameCanvas::MAINMENU]->activeSelf());
  // An index two ahead is passed each time: first from REMATCH to MAINMENU, then from MAINMENU
  // round to REMATCH, so the hidden STAGESELECT is not chosen.
  canvas_->HoverSetting(canvas_->menu.index + 2);
  EXPECT_EQ(canvas_->menu.index, GameCanvas::MAINMENU);
  canvas_->HoverSetting(canvas_->menu.index + 2);
  EXPECT_EQ(canvas_->menu.index, GameCanvas::REMATCH);
}

TEST_F(CanvasTest, RematchStartsTheMatchAgainFromRoundOne) {
  Gameplay::scores = {1, 0};
  GameData::instance->curRound = 2;
  canvas_->ShowEndMenu();
  canvas_->Confirm();
  EXPECT_FALSE(canvas_->endMenuActive);
  EXPECT_EQ(Gameplay::scores, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(GameData::instance->curRound, 1);
}

TEST_F(CanvasTest, TheKeepRowIsOfferedAtAMatchsEndOnlyAndKeepsOnce) {
  int kept = 0;
  // Counts its calls and reports success each time, so a second keep would show as 2.
  GameCanvas::keepReplay = [&kept] { return ++kept > 0; };
  auto& row = rt_.CreateObject("Keep", &canvas_->gameObject())->AddComponent<engine::Text>();
  row.gameObject().SetActive(false);
  canvas_->keepReplayMenu = &row.gameObject();
  game_->isGameOver = false;  // a pause
  canvas_->ShowEndMenu();
  Frames(20);
  EXPECT_FALSE(row.gameObject().activeSelf());
  canvas_->CloseEndMenu();
  game_->isGameOver = true;
  canvas_->ShowEndMenu();
  Frames(20);
  EXPECT_TRUE(row.gameObject().activeSelf());
  canvas_->HoverSetting(GameCanvas::KEEPREPLAY);
  canvas_->Confirm();
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(canvas_->endMenuActive) << "keeping does not leave the menu";
  EXPECT_EQ(row.text, "REPLAY KEPT");
  EXPECT_EQ(canvas_->menu.index, GameCanvas::REMATCH);
  canvas_->OnConfirmClick(GameCanvas::KEEPREPLAY);
  EXPECT_EQ(kept, 1) << "kept once";
  EXPECT_TRUE(canvas_->endMenuActive) << "a tap on the row does not leave the menu either";
  // The callback is static and holds a reference to the local counter, so it must be cleared
  // before the test returns.
  GameCanvas::keepReplay = nullptr;
}

TEST_F(CanvasTest, AKeyShowsTheWholeQuoteAndTheNextOneLeavesIt) {
  TextData::instance->LoadTextData();
  canvas_->ShowWinStory(Character::ORLAN, 0);
  ASSERT_FALSE(canvas_->story.empty());
  Seconds(0.7f);
  ASSERT_TRUE(canvas_->isTellingStory);
  Seconds(0.2f);
  std::string partial = canvas_->textStory->text;
  // 0.9 s in, the quote is still being typed, so the first key has something left to complete.
  EXPECT_LT(partial.size(), canvas_->story.size());
  Press(engine::Key::Space);
  Seconds(0.1f);
  EXPECT_EQ(canvas_->textStory->text, canvas_->story);
  EXPECT_TRUE(canvas_->isTellingStory);
  Press(engine::Key::Space);
  EXPECT_FALSE(canvas_->isTellingStory);
}

TEST_F(CanvasTest, APressInAFrameWithoutAStepStillCountsOnce) {
  TextData::instance->LoadTextData();
  canvas_->ShowWinStory(Character::ORLAN, 0);
  Seconds(0.9f);
  ASSERT_TRUE(canvas_->isTellingStory);
  // The press lands in a frame with no physics step; the next one shows the
  // whole quote and does not also leave it.
  engine::Time::SetTimeScale(0);
  // The key is down only while the time scale is 0 and up again before time runs, so later steps
  // learn of this press only if the canvas keeps it.
  input_->SetKey(engine::Key::Space, true);
  Frames(1);
  engine::Time::SetTimeScale(1);
  input_->SetKey(engine::Key::Space, false);
  // About five steps run here; a press counted in two of them would show the whole quote and then
  // leave it.
  Seconds(0.1f);
  EXPECT_EQ(canvas_->textStory->text, canvas_->story);
  EXPECT_TRUE(canvas_->isTellingStory);
}

}  // namespace
}  // namespace widget_test
