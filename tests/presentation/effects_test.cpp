/*
 * Checks the match effects handed out by VfxManager's pools and the announcer texts built from
 * templates. An effect goes from GetVfx to Begin, which takes it, and is free again after End or,
 * for an animated one, after its last picture. The tests follow that cycle through isActive, the
 * pool lists and the sprites in the last frame's draw list. The announcer tests instantiate
 * FancyText, choose a type with SetType before Begin, and let frames run to see which texts remove
 * themselves.
 */
#include <algorithm>
#include <set>
#include <typeinfo>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/TrailRenderer.h"
#include "persist/SaveData.h"
#include "persist/TextData.h"
#include "presentation/vfx/AnimatedVfx.h"
#include "presentation/vfx/BallTrail.h"
#include "presentation/vfx/BurstVfx.h"
#include "presentation/vfx/Dash.h"
#include "presentation/vfx/FancyText.h"
#include "presentation/ArtNames.h"
#include "presentation/MatchLook.h"
#include "presentation/vfx/SnatchPart.h"
#include "match/VfxManager.h"
#include "tests/presentation/LookFixture.h"

namespace look_test {
namespace {

using namespace tumbleberry;

class EffectsTest : public LookTest {
 protected:
  EffectsTest() : vfx(BuildVfxManager(rt_)) {}
  VfxManager& vfx;
};

TEST_F(EffectsTest, EveryEffectNumberMakesAnEffectWhosePicturesAreInTheArt) {
  for (int id = 0; id < VfxManager::COUNT; ++id) {
    Vfx* v = vfx.GetVfx(id);
    ASSERT_NE(v, nullptr) << id;
    // The picture name is read through sr next, so a null one has to stop the test here.
    ASSERT_NE(v->sr, nullptr) << id;
    EXPECT_GE(draw_->art().FindSprite(v->sr->sprite), 0) << id << " " << v->sr->sprite;
    // An Animator is optional, but an effect that has one must already be in a state when it is
    // handed out.
    if (auto* a = v->gameObject().GetComponent<engine::Animator>()) {
      EXPECT_FALSE(a->currentState().empty()) << "effect " << id << " has no animation";
    }
  }
  // COUNT is one past the last effect number, and asking for it gives null instead of a new pool.
  EXPECT_EQ(vfx.GetVfx(VfxManager::COUNT), nullptr);
}

TEST_F(EffectsTest, EffectsUseTheKindTheirUseNeeds) {
  EXPECT_NE(dynamic_cast<BallTrail*>(vfx.GetVfx(VfxManager::BALLTRAIL)), nullptr);
  EXPECT_NE(dynamic_cast<Dash*>(vfx.GetVfx(VfxManager::DASH)), nullptr);
  auto* snatch = dynamic_cast<SnatchPart*>(vfx.GetVfx(VfxManager::SNATCHPART));
  ASSERT_NE(snatch, nullptr);
  EXPECT_NE(snatch->tr, nullptr);
  for (int id : {VfxManager::WALLHIT, VfxManager::GOALHIT1, VfxManager::GOALHIT2, VfxManager::MINIONHIT,
                 VfxManager::PLAYERSMASH1, VfxManager::PLAYERSMASH2})
    EXPECT_NE(dynamic_cast<BurstVfx*>(vfx.GetVfx(id)), nullptr) << id;
  auto* dash = static_cast<Dash*>(vfx.GetVfx(VfxManager::DASH));
  dash->SetSprite(3 + 8 * 10 + 4);  // KORVAN, yellow, downwards: the last picture
  // The sum is 3 + 80 + 4 = 87, and the picture's name ends in that number.
  EXPECT_EQ(dash->sr->sprite, "vfx_9_87");
}

TEST_F(EffectsTest, PoolsHandOutFreeEffectsAndReuseEndedOnes) {
  Vfx* a = vfx.GetVfx(VfxManager::WALLHIT);
  // Without this Begin the effect would still count as free, and the next GetVfx would return it
  // again.
  a->Begin();
  Vfx* b = vfx.GetVfx(VfxManager::WALLHIT);
  EXPECT_NE(a, b);
  b->Begin();
  EXPECT_EQ(vfx.lists[VfxManager::WALLHIT].size(), 2u);
  a->End();
  EXPECT_EQ(vfx.GetVfx(VfxManager::WALLHIT), a);
  // The ended effect was used again, so the pool did not grow.
  EXPECT_EQ(vfx.lists[VfxManager::WALLHIT].size(), 2u);
}

// The pool hands out its first free effect, in the pool's order, whatever the
// order the effects ended in; one whose object is gone is passed over.
TEST_F(EffectsTest, PoolsHandOutTheirFirstFreeEffectWhateverTheOrderTheyEnded) {
  std::vector<Vfx*> v;
  for (int i = 0; i < 4; ++i) {
    v.push_back(vfx.GetVfx(VfxManager::DASH));
    v.back()->Begin();
  }
  v[2]->End();
  v[0]->End();
  // Both v[0] and v[2] are free here. v[2] ended first, but v[0] comes first in the pool and wins.
  EXPECT_EQ(vfx.GetVfx(VfxManager::DASH), v[0]);
  v[0]->Begin();
  EXPECT_EQ(vfx.GetVfx(VfxManager::DASH), v[2]);
  v[2]->Begin();
  // From here v[1] and v[3] are free while v[0] and v[2] are busy. Destroying the object of v[1]
  // leaves v[3] as the first usable one.
  v[3]->End();
  v[1]->End();
  rt_.Destroy(&v[1]->gameObject());
  Frames(1);
  EXPECT_EQ(vfx.GetVfx(VfxManager::DASH), v[3]) << "the gone one is passed over";
  v[3]->Begin();
  Vfx* added = vfx.GetVfx(VfxManager::DASH);
  EXPECT_EQ(std::find(v.begin(), v.end(), added), v.end()) << "all busy: a new one";
  // Four effects plus the new one make five: the destroyed effect's entry still counts in the
  // list.
  EXPECT_EQ(vfx.lists[VfxManager::DASH].size(), 5u);
  // Being handed out does not take an effect, only Begin does, so a second request gives the same
  // one.
  EXPECT_EQ(vfx.GetVfx(VfxManager::DASH), added) << "handed out, not begun: still free";
}

TEST_F(EffectsTest, AnAnimatedEffectFreesItsSlotAtItsLastFrame) {
  Vfx* v = vfx.GetVfx(VfxManager::MINIONHIT);
  Frames(1);
  v->transform().SetPosition({3, 4, 0});
  v->Begin();
  Frames(2);
  EXPECT_TRUE(v->isActive);
  // Either of the first two pictures will do, so the check does not depend on the exact frame at
  // which the animation moves on.
  EXPECT_FALSE(Drawn("vfx_5_0").empty() && Drawn("vfx_5_1").empty());
  // At 60 frames a second, four pictures at 20 per second last 12 frames, so 20 frames leave some
  // margin.
  Frames(20);  // four frames at 20 per second
  EXPECT_FALSE(v->isActive);
  EXPECT_FALSE(v->sr->enabled);
  EXPECT_EQ(vfx.GetVfx(VfxManager::MINIONHIT), v);
}

// The steady wind's half paints small streaks, not a picture of the whole
// view: they come and go with the effect and change with its two frames.
TEST_F(EffectsTest, TheSteadyWindIsSmallStreaksThatFollowItsFrames) {
  Vfx* v = vfx.GetVfx(VfxManager::GLOBALWIND2);
  Frames(1);
  // Counts the streaks of all three kinds in the last frame's draw list.
  auto streaks = [&] {
    size_t n = 0;
    for (int k = 0; k < 3; ++k) n += Drawn(art::WindStreak(k)).size();
    return n;
  };
  v->Begin();
  Frames(2);
  const float view = static_cast<float>(engine::kViewWidth) * engine::kViewHeight;
  // Collects the distinct streak centres over the 30 frames. A streak that stays in place adds the
  // same pair again, which the set ignores.
  std::set<std::pair<float, float>> seen;
  for (int f = 0; f < 30; ++f) {
    Frames(1);
    for (const char* frame : {"vfx_33_0", "vfx_33_1"})
      for (const engine::DrawItem& it : Drawn(frame)) EXPECT_LT(it.width() * it.height(), 0.002f * view);
    ASSERT_EQ(streaks(), 26u);
    for (int k = 0; k < 3; ++k)
      for (const engine::DrawItem& it : Drawn(art::WindStreak(k))) {
        EXPECT_LT(it.width() * it.height(), 0.002f * view);
        seen.insert({Centre(it).x, Centre(it).y});
      }
  }
  // Two layouts of 26 streaks give 52 centres, so the layouts share no position. Streaks that
  // drifted within a layout would push the count above 52.
  EXPECT_EQ(seen.size(), 52u) << "both frames' layouts show";
  v->End();
  Frames(1);
  EXPECT_EQ(streaks(), 0u);
}

TEST_F(EffectsTest, TheBallSpawnShowsWithoutBeginAndHidesWhenItsAnimationIsOver) {
  Vfx* spawn = vfx.GetVfx(VfxManager::BALLSPAWN);
  Frames(1);
  EXPECT_FALSE(Drawn("vfx_8_0").empty());
  // At 60 frames a second, six pictures at 10 per second last 36 frames, so the animation is over
  // by now.
  Frames(45);  // six frames at 10 per second
  EXPECT_FALSE(spawn->sr->enabled);
  for (int f = 0; f < 6; ++f) EXPECT_TRUE(Drawn("vfx_8_" + std::to_string(f)).empty());
}

TEST_F(EffectsTest, AHitThrowsSparksThatOutliveItsPicture) {
  Vfx* v = vfx.GetVfx(VfxManager::GOALHIT1);
  Frames(1);
  v->Begin();
  Frames(1);
  EXPECT_GT(Drawn("ball_particle").size(), 5u);
  v->End();
  Frames(1);
  // End hides the effect's own picture but must not remove sparks already thrown. They die out by
  // themselves within the 40 frames below.
  EXPECT_FALSE(Drawn("ball_particle").empty());
  Frames(40);
  EXPECT_TRUE(Drawn("ball_particle").empty());
}

class AnnouncerTest : public LookTest {};

TEST_F(AnnouncerTest, EachTypeShowsItsOwnPicture) {
  engine::Template pre = FancyTextTemplate();
  std::set<std::string> seen;
  for (int type = 0; type < FancyText::COUNT; ++type) {
    auto* text = pre.Instantiate({})->GetComponent<FancyText>();
    text->SetType(type);
    EXPECT_EQ(text->sr->sprite, "fancy_text_" + std::to_string(type));
    EXPECT_GE(draw_->art().FindSprite(text->sr->sprite), 0);
    seen.insert(text->sr->sprite);
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(FancyText::COUNT));
}

TEST_F(AnnouncerTest, SmashTextsEndByThemselvesAndWinnerTextsStay) {
  engine::Template pre = FancyTextTemplate();
  auto make = [&](int type) {
    auto* t = pre.Instantiate({})->GetComponent<FancyText>();
    t->SetType(type);
    t->Begin(0.2f);
    // An ObjectRef is returned because some of these objects are destroyed while the frames run.
    // It tests false once its object is gone, where a plain pointer would dangle.
    return engine::ObjectRef(&t->gameObject());
  };
  engine::ObjectRef smash = make(FancyText::SMASH), outline = make(FancyText::SMASHOUTLINE),
                    winner = make(FancyText::WINNER), win = make(FancyText::WIN2);
  Frames(100);
  EXPECT_FALSE(smash);
  EXPECT_FALSE(outline);
  ASSERT_TRUE(winner);
  ASSERT_TRUE(win);
  EXPECT_NEAR(winner.get()->transform().position().x, 0, 0.01f);
  EXPECT_EQ(win.get()->GetComponent<engine::SpriteRenderer>()->sortingOrder, 12);
}

TEST_F(AnnouncerTest, InJapaneseTheWinnerTextShowsItsCaptionAndFadesItLater) {
  // Switches the shared save and texts to a language and goes back to English on leaving the
  // scope, even when an ASSERT returns early. It is created before the text, so that the text is
  // instantiated with Japanese already loaded.
  struct Language {
    explicit Language(const char* code) { Load(code); }
    ~Language() { Load("en"); }
    static void Load(const char* code) {
      SaveData::instance->data.language = code;
      TextData::instance->LoadTextData();
    }
  } japanese("jp");
  auto* text = FancyTextTemplate().Instantiate({})->GetComponent<FancyText>();
  ASSERT_TRUE(text->japanYellow);
  auto* caption = text->japanYellow.get()->GetComponent<engine::Text>();
  EXPECT_EQ(caption->text, "イエローチーム");
  text->SetType(FancyText::WIN2);
  text->Begin(0);
  // WIN2 selects the yellow caption as the one to show, and the purple one is switched off.
  EXPECT_EQ(text->japanWin.get(), text->japanYellow.get());
  EXPECT_FALSE(text->japanPurple.get()->activeSelf());
  Frames(2);
  EXPECT_TRUE(text->japanYellow.get()->activeSelf());
  EXPECT_EQ(caption->color.a, 1);
  // At 60 frames a second this is five seconds and 40 frames more. The caption pointer is still
  // good by then because winner texts do not remove themselves.
  Frames(60 * 5 + 40);
  EXPECT_NEAR(caption->color.a, 0, 1e-3f);
}

TEST_F(AnnouncerTest, OverlaysPopInAtTheirOwnSize) {
  engine::GameObject* o = OverlayTemplate("fancy_smash", true).Instantiate({0, -1.9f, 0});
  Frames(2);
  // Early in the pop-in the overlay is still smaller than its own size, which is scale 1. It must
  // have settled there 30 frames later.
  EXPECT_LT(o->transform().localScale.x, 1);
  Frames(30);
  EXPECT_NEAR(o->transform().localScale.x, 1, 1e-3f);
  EXPECT_FALSE(Drawn("fancy_smash").empty());
}

}  // namespace
}  // namespace look_test
