// The look of a real "Gameplay" scene, drawn with the shipped art.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/render/DrawSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "presentation/background/BgUltra.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/HpBar.h"
#include "presentation/hud/IconWin.h"
#include "presentation/hud/HudLook.h"
#include "presentation/hud/MenuLook.h"
#include "presentation/hud/TouchControls.h"
#include "tests/match/GameplayFixture.h"
#include "tests/presentation/LookFixture.h"

namespace look_test {
namespace {

using namespace tumbleberry;

class MatchLookTest : public gameplay_test::GameplayTest {
 protected:
  MatchLookTest() {
    draw_ = &rt_.AddSystem(std::make_unique<engine::DrawSystem>());
    draw_->SetArt(ShippedArt());
  }
  ~MatchLookTest() override { TouchControls::forceShow = false; }

  HudLook& Hud(Gameplay& g) { return *g.canvas->gameObject().GetComponent<HudLook>(); }
  MenuLook& Menu(Gameplay& g) { return *g.canvas->gameObject().GetComponent<MenuLook>(); }

  // A tap (press this frame, lift the next) at canvas pixels `at`.
  void Tap(engine::Vec2 at) {
    engine::Vec2 window{at.x + 960, 540 - at.y};
    input_->SetTouches({{0, window, engine::Touch::Began}});
    Frames(1);
    input_->SetTouches({{0, window, engine::Touch::Ended}});
    Frames(1);
  }

  engine::DrawSystem* draw_ = nullptr;
};

TEST_F(MatchLookTest, EveryPictureTheRoundShowsIsInTheArt) {
  Bots({0, 3}, {5, 10});
  Gameplay& g = Load(Gameplay::BUMPER);
  Seconds(5);
  std::set<std::string> missing;
  for (engine::Renderer* r : engine::Renderer::All()) {
    auto* sr = dynamic_cast<engine::SpriteRenderer*>(r);
    if (sr && !sr->sprite.empty() && draw_->art().FindSprite(sr->sprite) < 0) missing.insert(sr->sprite);
  }
  for (engine::GameObject* o : rt_.Objects())
    if (auto* img = o->GetComponent<engine::Image>(); img && !img->sprite.empty())
      if (draw_->art().FindSprite(img->sprite) < 0) missing.insert(img->sprite);
  EXPECT_TRUE(missing.empty()) << *missing.begin();
  EXPECT_TRUE(g.isActive);
  EXPECT_GT(draw_->drawList().items.size(), 100u);
}

TEST_F(MatchLookTest, TheHudFollowsTheTeamsTheirHitPointsAndTheirWins) {
  Bots({1, 2}, {7});
  Gameplay& g = Load(Gameplay::CLASSIC);
  Frames(1);
  HudLook& hud = Hud(g);
  EXPECT_EQ(hud.fightersShown(0), 2);
  EXPECT_EQ(hud.fightersShown(1), 1);
  EXPECT_EQ(hud.portraits[0][1]->sprite, "portrait_vordak");
  EXPECT_EQ(hud.portraits[1][0]->sprite, "portrait_lirra_yellow");
  Seconds(5);
  g.SetHp(&g.teams[1], 2);
  int lit = 0;
  for (auto& pip : g.canvas->hpBars[1]) lit += pip->isVisible;
  EXPECT_EQ(lit, 2);
  g.SetScore(&g.teams[0], 1);
  Seconds(0.5f);
  EXPECT_EQ(g.canvas->iconWins[0][0]->img->sprite, "hud_icon_win_1");
  EXPECT_EQ(g.canvas->iconWins[0][1]->img->sprite, "hud_icon_win_0");
  EXPECT_EQ(g.canvas->iconWins[1][0]->img->sprite, "hud_icon_win_0");
}

TEST_F(MatchLookTest, APauseDimsTheArenaAndATapOnResumeGoesBackToTheRound) {
  Humans(0, 1);
  Gameplay& g = Active(Gameplay::CIRCLE);
  g.Pause();
  Seconds(0.5f);
  MenuLook& menu = Menu(g);
  ASSERT_TRUE(g.canvas->endMenuActive);
  EXPECT_TRUE(menu.dim.get()->activeSelf());
  EXPECT_TRUE(menu.arrow.get()->activeSelf());
  ASSERT_TRUE(g.canvas->resumeMenu.get()->activeSelf());
  Tap(g.canvas->resumeMenu.get()->transform().localPosition.xy());
  Seconds(0.2f);
  EXPECT_TRUE(g.isActive);
  EXPECT_FALSE(g.canvas->endMenuActive);
  EXPECT_FALSE(menu.dim.get()->activeSelf());
}

// The panel behind the menu keeps the same margin under its last row as over
// its first, with and without the KEEP REPLAY row under the three items.
TEST_F(MatchLookTest, TheMenuPanelLeavesTheLastRowTheMarginOfTheFirst) {
  Humans(0, 1);
  Gameplay& g = Active(Gameplay::CLASSIC);
  GameCanvas& cv = *g.canvas;
  engine::GameObject* box = g.box.get();
  ASSERT_TRUE(box);
  // Canvas pixels; the canvas and the world are both centred on the screen.
  auto panelEdge = [box](float side) {
    float h = box->GetComponent<engine::SpriteRenderer>()->size.y;
    return (box->transform().position().y + side * h / 2) * engine::kViewPixelsPerUnit;
  };
  auto rowEdge = [](engine::GameObject* row, float side) {
    return row->transform().localPosition.y + side * row->GetComponent<engine::RectTransform>()->size().y / 2;
  };
  engine::GameObject* first = cv.endMenus[GameCanvas::REMATCH].get();

  g.Pause();
  Seconds(0.5f);
  ASSERT_FALSE(cv.keepReplayMenu.get()->activeSelf());
  float topMargin = panelEdge(1) - rowEdge(first, 1);
  EXPECT_NEAR(rowEdge(cv.endMenus[GameCanvas::MAINMENU].get(), -1) - panelEdge(-1), topMargin, 1) << "the pause";
  g.OnPauseClick();
  Seconds(0.5f);

  GameCanvas::keepReplay = [] { return true; };
  g.isGameOver = true;
  g.ShowEndMenu();
  Seconds(1);
  engine::GameObject* keep = cv.keepReplayMenu.get();
  ASSERT_TRUE(keep->activeSelf());
  EXPECT_NEAR(panelEdge(1) - rowEdge(first, 1), topMargin, 1) << "the first row stays where it was";
  EXPECT_GE(rowEdge(keep, -1) - panelEdge(-1), topMargin) << "the end menu with its keep row";
  GameCanvas::keepReplay = nullptr;
}

// The arrow points at the chosen item from the side a line of the language
// begins on, and RESUME, a touch button under the panel, never looks chosen.
TEST_F(MatchLookTest, ThePauseArrowFacesTheChosenItemFromTheLanguagesSide) {
  struct Case {
    const char* language;
    float side;  // where the arrow lies: -1 left of the item, 1 right of it
  };
  for (Case c : {Case{TextData::ENGLISH, -1}, Case{TextData::ARABIC, 1}}) {
    SCOPED_TRACE(c.language);
    SaveData::instance->data.language = c.language;
    TextData::instance->LoadTextData();
    engine::Time::SetTimeScale(1);  // the last case's pause froze the game
    Humans(0, 1);
    Gameplay& g = Active(Gameplay::CIRCLE);
    g.Pause();
    Seconds(0.5f);
    MenuLook& menu = Menu(g);
    const MenuItem* chosen = g.canvas->menu.current();
    ASSERT_TRUE(chosen && menu.arrow.get()->activeSelf());
    float gap = menu.arrow.get()->transform().localPosition.x - chosen->object.get()->transform().localPosition.x;
    EXPECT_GT(gap * c.side, 0) << "the arrow is on the wrong side";
    EXPECT_FLOAT_EQ(menu.arrow.get()->transform().localScale.x, -c.side) << "the arrow must point at the item";
    auto* resume = g.canvas->resumeMenu.get()->GetComponent<engine::Text>();
    ASSERT_NE(resume, nullptr);
    EXPECT_FLOAT_EQ(resume->color.r, g.canvas->menu.idleColor.r);
    EXPECT_FLOAT_EQ(resume->color.g, g.canvas->menu.idleColor.g);
  }
  SaveData::instance->data.language = TextData::ENGLISH;
  TextData::instance->LoadTextData();
}

TEST_F(MatchLookTest, TheOnScreenStickMovesThePlayersFighterOnceTheRoundRuns) {
  TouchControls::forceShow = true;
  Humans(0, 1);
  Gameplay& g = Load(Gameplay::CLASSIC);
  Frames(2);
  auto* tc = rt_.FindObjectOfType<TouchControls>();
  ASSERT_NE(tc, nullptr);
  EXPECT_TRUE(tc->shown());
  Character* me = g.chars[0].get();
  engine::Vec2 stick = tc->stickCentre;
  engine::Vec2 window{stick.x + tc->stickRadius + 960, 540 - stick.y};
  // Held before the round starts: nothing moves.
  input_->SetTouches({{0, window, engine::Touch::Began}});
  Frames(10);
  float start = me->transform().position().x;
  for (int i = 0; i < 400 && !g.isActive; ++i) {
    Frames(1);
    if (!g.isActive) {
      ASSERT_NEAR(me->transform().position().x, start, 1e-3f) << i;
    }
  }
  ASSERT_TRUE(g.isActive);
  Seconds(0.5f);
  EXPECT_GT(me->transform().position().x, start + 1);
  input_->SetTouches({{0, window, engine::Touch::Ended}});
  Frames(2);
  EXPECT_FALSE(tc->stickHeld());
}

TEST_F(MatchLookTest, ComputerMatchesShowNoTouchControls) {
  TouchControls::forceShow = true;
  Bots({0}, {1});
  Load(Gameplay::CLASSIC);
  Frames(2);
  EXPECT_FALSE(rt_.FindObjectOfType<TouchControls>()->shown());
}

}  // namespace
}  // namespace look_test

namespace look_test {
namespace {

TEST_F(MatchLookTest, UltraBandChevronsPointTheWayEachBandRuns) {
  Bots({0}, {1});
  Gameplay& g = Load(Gameplay::CLASSIC);
  Frames(1);
  ASSERT_EQ(g.bgUltras.size(), 4u);
  for (auto& ref : g.bgUltras) {
    BgUltra* band = ref.get();
    ASSERT_NE(band, nullptr);
    band->Move(5);
    float from = band->transform().localPosition.x;
    Frames(2);
    float run = band->transform().localPosition.x - from;
    // The picture's chevrons face right; a mirrored band shows them facing left.
    float facing = band->sr->flipX ? -1.f : 1.f;
    EXPECT_GT(run * facing, 0) << "team " << band->teamId;
    band->Stop();
  }
}

// A fighter's pair of bands spans the view's width as it scrolls, but its
// wash fades out above and below the middle of the view: a band over the
// whole view cost a full pass of blended pixels for each ultra running.
TEST_F(MatchLookTest, AnUltrasBandsCrossTheWholeWidthButOnlyTheMiddleOfTheView) {
  Bots({0}, {1});
  Gameplay& g = Load(Gameplay::CLASSIC);
  Frames(1);
  for (auto& ref : g.bgUltras)
    if (BgUltra* band = ref.get(); band->teamId == 1) band->Move(5);
  Seconds(1.3f);
  std::vector<engine::DrawItem> bands;
  for (const engine::DrawItem& it : draw_->drawList().items)
    if (it.sprite == draw_->art().FindSprite("ultra_bg_0")) bands.push_back(it);
  ASSERT_EQ(bands.size(), 2u);
  float across = 0;
  for (const engine::DrawItem& it : bands) {
    float x0 = std::min(it.quad[0].x, it.quad[1].x), x1 = std::max(it.quad[0].x, it.quad[1].x);
    across += std::max(0.f, std::min<float>(x1, engine::kViewWidth) - std::max(x0, 0.f));
    EXPECT_LT(it.height(), 0.7f * engine::kViewHeight);
    EXPECT_NEAR((it.quad[0].y + it.quad[2].y) / 2, engine::kViewHeight / 2.f, 1);
  }
  EXPECT_NEAR(across, engine::kViewWidth, 2);
}

}  // namespace
}  // namespace look_test

namespace look_test {
namespace {

// The caption left of the bonus stage's score icons ends where the minion
// icon begins and grows away from it, whatever the language's text.
TEST_F(MatchLookTest, TheMinionIconNeverCoversTheBonusCaption) {
  for (const char* code : TextData::kLanguages) {
    SCOPED_TRACE(code);
    SaveData::instance->data.language = code;
    TextData::instance->LoadTextData();
    Bots({0}, {});
    Gameplay& g = Load(Gameplay::MINIGAME);
    Frames(1);
    engine::Text* text = g.bonusText.get();
    engine::GameObject* icon = g.iconBonus.get();
    ASSERT_TRUE(text && icon);
    auto span = [](engine::GameObject& o) {
      auto* r = o.GetComponent<engine::RectTransform>();
      float x = o.transform().localPosition.x;
      return std::pair{x - r->pivot.x * r->size().x, x + (1 - r->pivot.x) * r->size().x};
    };
    auto [textLeft, textRight] = span(text->gameObject());
    auto [iconLeft, iconRight] = span(*icon);
    EXPECT_LE(textRight, iconLeft);
    EXPECT_EQ(text->horizontalAlign(), 2) << "the text must end at the icon";
    EXPECT_FALSE(text->wrap) << "a second line would fall out of the row";
  }
  SaveData::instance->data.language = TextData::ENGLISH;
  TextData::instance->LoadTextData();
}

}  // namespace
}  // namespace look_test

namespace look_test {
namespace {

// No touch control's picture lies over a minion or a goal, in any arena.
TEST_F(MatchLookTest, TouchControlsLeaveTheGoalsAndMinionColumnsInSight) {
  TouchControls::forceShow = true;
  for (int mode : {Gameplay::CLASSIC, Gameplay::CIRCLE, Gameplay::BUMPER, Gameplay::CORNER, Gameplay::RING}) {
    SCOPED_TRACE(mode);
    Humans(0, 1);
    Load(mode);
    Frames(2);
    auto* tc = rt_.FindObjectOfType<TouchControls>();
    ASSERT_TRUE(tc && tc->shown());
    std::vector<std::pair<engine::Vec2, float>> controls = {{tc->stickCentre, 0}};
    if (auto* img = tc->stickBase.get()) controls[0].second = img->GetComponent<engine::RectTransform>()->size().x / 2;
    for (const auto& b : tc->buttons)
      if (engine::GameObject* o = b.obj.get())
        controls.push_back({b.centre, o->GetComponent<engine::RectTransform>()->size().x / 2});
    int targets = 0;
    for (engine::GameObject* o : rt_.Objects()) {
      if (o->tag != "Minion" && o->tag != "Goal") continue;
      auto* sr = o->GetComponent<engine::SpriteRenderer>();
      int idx = sr ? draw_->art().FindSprite(sr->sprite) : -1;
      if (idx < 0 || !o->activeInHierarchy()) continue;
      ++targets;
      // The picture's box in canvas pixels (40 a world unit, both centred on the screen).
      engine::Vec2 half = draw_->art().sprite(idx).size * (engine::kViewPixelsPerUnit / 2);
      engine::Vec2 at = o->transform().position().xy() * engine::kViewPixelsPerUnit;
      for (auto [centre, radius] : controls) {
        float dx = std::max(std::fabs(centre.x - at.x) - half.x, 0.f);
        float dy = std::max(std::fabs(centre.y - at.y) - half.y, 0.f);
        EXPECT_GT(dx * dx + dy * dy, radius * radius)
            << o->tag << " at " << at.x << "," << at.y << " under the control at " << centre.x << "," << centre.y;
      }
    }
    EXPECT_GT(targets, 10);
  }
}

}  // namespace
}  // namespace look_test

namespace look_test {
namespace {

// In Japanese a caption names the winning team under the winner text; it is
// gone before the winner's quote starts to type in the box below.
TEST_F(MatchLookTest, TheJapaneseTeamCaptionIsGoneBeforeTheQuoteTypes) {
  SaveData::instance->data.language = "jp";
  TextData::instance->LoadTextData();
  Bots({0}, {1});
  gd_->maxScore = 1;
  Gameplay& g = Load(Gameplay::CLASSIC, -1, 1);
  Seconds(4.7f);
  ASSERT_TRUE(g.isActive);
  g.SetHp(&g.teams[1], 0);
  int typed = 0;
  for (int f = 0; f < 60 * 12 && typed < 30; ++f) {
    Frames(1);
    engine::Text* quote = g.canvas->textStory.get();
    if (!quote || quote->text.empty()) continue;
    ++typed;
    for (engine::GameObject* o : rt_.Objects()) {
      if (o->name != "JapanPurple" || !o->activeInHierarchy()) continue;
      auto* caption = o->GetComponent<engine::Text>();
      EXPECT_LT(caption->color.a, 0.01f) << "the caption still shows over the quote, frame " << f;
    }
  }
  EXPECT_GT(typed, 0) << "no quote was typed";
  SaveData::instance->data.language = TextData::ENGLISH;
  TextData::instance->LoadTextData();
}

}  // namespace
}  // namespace look_test
