/*
 * Checks the match HUD: hit point pips, round icons, rage bars, portraits, timer and bonus score
 * icons. The fixture builds a GameCanvas, which holds the widgets, and takes the HudLook on the
 * same object, which lays out the rage bars and holds the portraits. Tests change the state
 * through either of them, run a frame, and then read the widgets or the sprites in the draw list.
 * Side 0 is purple on the left of the view and side 1 is yellow on the right.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/HpBar.h"
#include "presentation/hud/HudLook.h"
#include "presentation/hud/IconWin.h"
#include "presentation/MatchLook.h"
#include "presentation/hud/RageBar.h"
#include "presentation/hud/ScoreMinigame.h"
#include "ui/UiAnimator.h"
#include "tests/presentation/LookFixture.h"

namespace look_test {
namespace {

using namespace tumbleberry;

class HudTest : public LookTest {
 protected:
  // Members are initialised in the order they are declared, so cv must stay declared before look,
  // which is fetched from cv's object.
  HudTest() : cv(BuildGameCanvas(rt_, nullptr)), look(*cv.gameObject().GetComponent<HudLook>()) {}
  GameCanvas& cv;
  HudLook& look;
};

TEST_F(HudTest, EverySideHasFivePipsFourBarsLabelsTimerAndThreeMenuItems) {
  for (int s = 0; s < 2; ++s) {
    ASSERT_EQ(cv.hpBars[s].size(), 5u);
    for (auto& pip : cv.hpBars[s]) {
      ASSERT_TRUE(pip);
      EXPECT_EQ(pip->image->sprite, s == 0 ? "hud_hp_pip_purple" : "hud_hp_pip_yellow");
      EXPECT_FALSE(pip->vfx.get()->activeSelf());
    }
    EXPECT_TRUE(cv.huds[s]);
    EXPECT_FALSE(cv.rageLabels[s].get()->activeSelf());
  }
  for (auto& bar : cv.rageBars) ASSERT_TRUE(bar);
  EXPECT_TRUE(cv.textTimer);
  for (auto& item : cv.endMenus) {
    ASSERT_TRUE(item);
    EXPECT_FALSE(item.get()->activeSelf());
  }
  EXPECT_EQ(cv.endMenus[GameCanvas::REMATCH].get()->GetComponent<engine::Text>()->text, "REMATCH");
}

TEST_F(HudTest, PipsShowTheHitPointsAndALostPipPlaysItsBreakOnce) {
  Frames(1);
  auto& row = cv.hpBars[0];
  const int hp = 3;
  // With 3 hit points, slots 0 to 2 are lit and slots 3 and 4 go out.
  for (int i = 0; i < 5; ++i) row[i]->Show(i < hp);
  // Hiding a pip that is already out must not start its break again, so the count for slot 4 is
  // still 1 below.
  row[4]->Show(false);
  Frames(1);
  // Each slot keeps its dark socket; the lit pips are drawn untinted.
  auto lit = [&](const std::string& sprite) {
    size_t n = 0;
    for (auto& it : Drawn(sprite)) n += it.color == engine::Color{1, 1, 1, 1};
    return n;
  };
  // Five dark sockets and three lit pips make eight items of the same sprite, which is why lit()
  // tells them apart by colour. Yellow was not touched and keeps all five lit.
  EXPECT_EQ(Drawn("hud_hp_pip_purple").size(), 5u + hp);
  EXPECT_EQ(lit("hud_hp_pip_purple"), static_cast<size_t>(hp));
  EXPECT_EQ(lit("hud_hp_pip_yellow"), 5u);
  EXPECT_EQ(row[3]->breaks(), 1);
  EXPECT_EQ(row[4]->breaks(), 1);
  // The break plays through once and then shows nothing.
  auto* anim = row[3]->vfx.get()->GetComponent<UiAnimator>();
  EXPECT_FALSE(anim->finished());
  Frames(30);
  EXPECT_TRUE(anim->finished());
  // The image is switched off at the end of the break, so the last picture does not stay on the
  // slot.
  EXPECT_FALSE(row[3]->vfx.get()->GetComponent<engine::Image>()->enabled);
}

TEST_F(HudTest, WonRoundIconsRunLeftFromTheTimerOnPurpleAndMirrorOnYellow) {
  cv.InitIconWins(3);
  ASSERT_EQ(cv.iconWins[0].size(), 3u);
  // The icons stand 10 units apart, at 184, 174 and 164 in local units.
  for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(cv.iconWins[0][j]->transform().localPosition.x, 184.f - 10.f * j);
  Frames(1);
  auto icons = Drawn("hud_icon_win_0");
  ASSERT_EQ(icons.size(), 6u);
  std::vector<float> purple, yellow;
  // All six icons share one sprite, so the half of the view they lie in tells the side.
  for (auto& it : icons) (Centre(it).x < engine::kViewWidth / 2 ? purple : yellow).push_back(Centre(it).x);
  ASSERT_EQ(purple.size(), 3u);
  ASSERT_EQ(yellow.size(), 3u);
  std::sort(purple.begin(), purple.end());
  std::sort(yellow.begin(), yellow.end());
  for (int j = 0; j < 3; ++j) {
    // After sorting from left to right, purple's j-th icon mirrors yellow's (2 - j)-th. Two
    // positions mirrored about the middle add up to the view's width.
    EXPECT_NEAR(purple[j] + yellow[2 - j], engine::kViewWidth, 0.5f) << j;
    // Clear of the timer in the middle, and a whole icon apart.
    EXPECT_LT(purple[j], engine::kViewWidth / 2 - 85);
    // The first icon has no left neighbour to be measured against.
    if (j) {
      EXPECT_GE(purple[j] - purple[j - 1], icons[0].width());
    }
  }
}

TEST_F(HudTest, AWonIconAppearsUnderItsBurstAfterAMoment) {
  cv.InitIconWins(2);
  IconWin* icon = cv.iconWins[1][0].get();
  icon->SetSprite(IconWin::EAST);
  EXPECT_EQ(icon->img->sprite, "hud_icon_win_2");
  // The icon is fully transparent at first and only its burst shows. It has become opaque by the
  // end of the 20 frames below.
  EXPECT_EQ(icon->img->color.a, 0);
  EXPECT_TRUE(icon->vfx.get()->activeSelf());
  Frames(1);
  EXPECT_FALSE(Drawn("hud_icon_win_burst_0").empty());
  Frames(20);
  EXPECT_EQ(icon->img->color.a, 1);
}

TEST_F(HudTest, RageBarsShowTheirModeAndFillWithRage) {
  Frames(1);
  // The four bars lie in one list with two per side, so a side's first bar is at 2 * side.
  RageBar* bar = cv.rageBars[2].get();  // yellow's first
  bar->SetIdx(1);
  bar->SetMode(RageBar::ON);
  Frames(1);
  auto* img = bar->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(img->sprite, "hud_rage_bar_3");
  bar->SetMode(RageBar::OFF);
  bar->SetRage(25, false, 1);
  // A bar is full at 50, so 25 gives half of maxWidth. The effect for a full bar must stay off
  // until 50 is reached.
  EXPECT_FLOAT_EQ(bar->gameObject().GetComponent<engine::RectTransform>()->size().x, bar->maxWidth / 2);
  EXPECT_FALSE(bar->vfx.get()->activeSelf());
  bar->SetRage(50, false, 1);
  EXPECT_TRUE(bar->vfx.get()->activeSelf());
  Frames(1);
  EXPECT_FALSE(Drawn("hud_rage_full_0").empty());
}

TEST_F(HudTest, TheRageWordStaysOverTheFillOnBothSides) {
  // The first argument is the side and the second the number of fighters, so each side gets one
  // bar here.
  look.LayOut(0, 1);
  look.LayOut(1, 1);
  cv.rageBars[0].get()->SetRage(50, false, 1);
  cv.rageBars[2].get()->SetRage(50, false, 1);
  Frames(1);
  const auto& items = draw_->drawList().items;
  int word = draw_->art().FindSprite("hud_rage_bar_word");
  ASSERT_GE(word, 0);
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side == 0 ? "purple" : "yellow");
    RageBar* bar = cv.rageBars[static_cast<size_t>(2 * side)].get();
    int fill = draw_->art().FindSprite(bar->gameObject().GetComponent<engine::Image>()->sprite);
    // Gives the place in the draw list of the first item with this sprite on the current side, or
    // -1 if there is none. Later items are drawn over earlier ones, so places can be compared as
    // layers.
    auto find = [&](int sprite) {
      for (size_t i = 0; i < items.size(); ++i)
        if (items[i].sprite == sprite && (Centre(items[i]).x < engine::kViewWidth / 2) == (side == 0))
          return static_cast<int>(i);
      return -1;
    };
    int barAt = find(fill), wordAt = find(word);
    ASSERT_GE(barAt, 0);
    ASSERT_GE(wordAt, 0);
    EXPECT_GT(wordAt, barAt) << "the fill is drawn over the word";
    const engine::DrawItem& w = items[static_cast<size_t>(wordAt)];
    // Corner 0 has to be left of corner 1. Mirroring the yellow side must not flip the word along
    // with the bar.
    EXPECT_LT(w.quad[0].x, w.quad[1].x) << "the word reads backwards";
  }
}

TEST_F(HudTest, TeamsOfOneOrTwoGetOneWideBarOrTwoNarrowOnes) {
  look.LayOut(0, 1);
  look.LayOut(1, 2);
  EXPECT_TRUE(look.rageSlots[0][0].get()->activeSelf());
  EXPECT_FALSE(look.rageSlots[0][1].get()->activeSelf());
  EXPECT_TRUE(look.rageSlots[1][1].get()->activeSelf());
  EXPECT_GT(look.rageSlots[0][0].get()->transform().localScale.x, look.rageSlots[1][0].get()->transform().localScale.x);
  // A side without fighters shows no bar, so its first slot goes dark as well.
  look.LayOut(1, 0);
  EXPECT_FALSE(look.rageSlots[1][0].get()->activeSelf());
}

TEST_F(HudTest, PortraitsFollowTheFightersOfEachSide) {
  // Only the ids are set here. The look picks them up in the next frame and changes the portraits
  // to match.
  cv.avatarIds[0] = {3};
  cv.avatarIds[1] = {0, 10};
  Frames(1);
  EXPECT_EQ(look.portraits[0][0]->sprite, "portrait_mipsy");
  // Purple has one fighter, so its second portrait is switched off.
  EXPECT_FALSE(look.portraits[0][1].get()->gameObject().activeSelf());
  // Yellow's pictures carry a suffix for the side, while purple's plain name has none.
  EXPECT_EQ(look.portraits[1][0]->sprite, "portrait_orlan_yellow");
  EXPECT_EQ(look.portraits[1][1]->sprite, "portrait_korvan_yellow");
  EXPECT_FALSE(Drawn("portrait_korvan_yellow").empty());
}

TEST_F(HudTest, TheTimerTurnsToItsWarningColourInTheLastTenSeconds) {
  struct Case {
    int seconds;
    bool warn;
  };
  // The cases sit on both sides of the limit: 11 keeps the normal colour, 10 already warns, and so
  // does 0.
  for (Case c : {Case{99, false}, Case{11, false}, Case{10, true}, Case{1, true}, Case{0, true}}) {
    cv.SetTimer(c.seconds);
    Frames(1);
    EXPECT_EQ(cv.textTimer->text, std::to_string(c.seconds));
    EXPECT_EQ(cv.textTimer->color == HudLook::WARNCOLOR, c.warn) << c.seconds;
  }
}

TEST_F(HudTest, BonusScoreIconsSitInTwoRowsOfTenAtTheTopRight) {
  cv.InitMiniGame();
  ASSERT_EQ(cv.miniScores.size(), 20u);
  Frames(1);
  auto icons = Drawn("hud_score_mini_0");
  ASSERT_EQ(icons.size(), 20u);
  for (auto& it : icons) {
    engine::Vec2 c = Centre(it);
    EXPECT_GT(c.x, engine::kViewWidth / 2);
    EXPECT_LT(c.x, engine::kViewWidth);
    EXPECT_LT(c.y, 160);
    EXPECT_NEAR(it.width(), 48, 1);
  }
  // Setting up the bonus game also hides the normal HUD.
  EXPECT_FALSE(cv.huds[0].get()->activeSelf());
  // Changes one icon of the twenty, so exactly one may show the other picture.
  cv.miniScores[0]->SetSprite(ScoreMinigame::SUCCESS);
  Frames(1);
  EXPECT_EQ(Drawn("hud_score_mini_1").size(), 1u);
}

}  // namespace
}  // namespace look_test
