/*
 * Checks the portrait, mugshot, pointer and button icon widgets by setting their state directly
 * and reading back picture names, tints, positions and whether objects are active. The fixture
 * builds the widgets from bare objects, so no scene is loaded. Most results are read right after
 * the call; frames are run only for the turning border and for the mugshot's model.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "persist/CharLock.h"
#include "tests/support/GameFixture.h"
#include "ui/CharPointer.h"
#include "ui/IconButton.h"
#include "ui/MugShot.h"
#include "ui/MyAvatar.h"
#include "ui/Picture.h"

using namespace tumbleberry;

namespace {

class PortraitTest : public testing_support::GameTest {
 protected:
  // A null parent makes a part that stands alone, as the icon button test uses it.
  engine::GameObject* Part(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = rt_.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Image>();
    return o;
  }
  // The art and the parts are in place before SetId, because the tests read the picture straight
  // after this returns. The lock is settled here too: an avatar built after its fighter was bought
  // comes up unlocked.
  MyAvatar& Avatar(int id) {
    engine::GameObject* o = rt_.CreateObject("Portrait");
    o->AddComponent<engine::RectTransform>();
    auto& ava = o->AddComponent<MyAvatar>();
    ava.UseStandardArt();
    ava.sr = Part("Picture", o);
    ava.border = Part("Border", o);
    ava.cover = Part("Cover", o);
    engine::GameObject* t = rt_.CreateObject("CoverText", ava.cover.get());
    t->AddComponent<engine::Text>();
    ava.textCover = t;
    ava.SetId(id, false);
    return ava;
  }
  static engine::Color Tint(engine::ObjectRef& o) { return TintOf(o.get()); }
  const engine::Color white{1, 1, 1, 1};
};

TEST_F(PortraitTest, CoinLockCoversTheFourBoughtFightersUntilBought) {
  struct Case {
    int id;
    bool locked;
  };
  // Besides real fighters the table holds the random entry, 99, and two ids off either end, -1 and
  // 12; none of these may count as locked.
  for (Case c : {Case{3, true}, {6, true}, {7, true}, {9, true}, {0, false}, {8, false}, {10, false}, {99, false},
                 {-1, false}, {12, false}})
    EXPECT_EQ(CharLock::checkAvatarLock(c.id), c.locked) << c.id;
  CharLock::UnlockCharacter(7);
  EXPECT_FALSE(CharLock::checkAvatarLock(7));
  // A stored 1 means bought, although the key reads as if it meant locked.
  EXPECT_EQ(store_->GetInt("islock_7"), 1);
  EXPECT_TRUE(CharLock::checkAvatarLock(3)) << "one purchase opens one fighter";

  MyAvatar& mipsy = Avatar(3);
  EXPECT_TRUE(mipsy._isLock);
  EXPECT_EQ(PictureOf(mipsy.sr.get()), "portrait_mipsy_locked");
  // Fighter 3 is still unbought in the store here, so this shows that the picture follows the flag
  // on the avatar once UpdateAva redraws it.
  mipsy._isLock = false;
  mipsy.UpdateAva();
  EXPECT_EQ(PictureOf(mipsy.sr.get()), "portrait_mipsy");
  MyAvatar& lirra = Avatar(7);
  EXPECT_FALSE(lirra._isLock);
  EXPECT_EQ(PictureOf(lirra.sr.get()), "portrait_lirra");
}

TEST_F(PortraitTest, StatesColourThePictureAndTheFrame) {
  struct Case {
    int state;
    bool frame;
    engine::Color frameColor;
    bool picWhite;
  };
  MyAvatar& ava = Avatar(8);
  const Case cases[] = {{MyAvatar::OFF, false, {}, false},
                        {MyAvatar::ONPURPLE, true, ava.purple, true},
                        {MyAvatar::ONYELLOW, true, ava.yellow, true},
                        {MyAvatar::ONPURPLEYELLOW, true, ava.red, true}};
  for (const Case& c : cases) {
    ava.SetState(c.state);
    EXPECT_EQ(ava.frameShown(), c.frame) << c.state;
    // The colour in the OFF row is only a filler, so it is compared only when a frame is expected.
    if (c.frame) {
      EXPECT_EQ(Tint(ava.border), c.frameColor) << c.state;
    }
    EXPECT_EQ(Tint(ava.sr) == white, c.picWhite) << c.state;
    EXPECT_EQ(PictureOf(ava.sr.get()), "portrait_brasko");
  }
  MyAvatar& random = Avatar(99);
  EXPECT_EQ(PictureOf(random.sr.get()), "portrait_random");
  EXPECT_EQ(Tint(random.sr), ava.grey) << "the random entry is grey until a pointer is on it";
  random.SetState(MyAvatar::ONPURPLE);
  EXPECT_EQ(Tint(random.sr), white);
}

TEST_F(PortraitTest, BothTeamsOnOnePortraitFlipTheFrameUntilOneLeaves) {
  MyAvatar& ava = Avatar(5);
  ava.SetState(MyAvatar::ONPURPLEYELLOW);
  EXPECT_FALSE(rt_.tweens().IsTweening(ava.border.get()));
  Frames(30);  // 0.5 s: the first flip has started
  EXPECT_TRUE(rt_.tweens().IsTweening(ava.border.get()));
  ava.SetState(MyAvatar::ONYELLOW);
  Frames(60);
  EXPECT_FALSE(rt_.tweens().IsTweening(ava.border.get())) << "the flip stops with the shared state";
  EXPECT_EQ(Tint(ava.border), ava.yellow);
}

TEST_F(PortraitTest, TheWhiteFrameStaysUntilBothPointersHaveLeft) {
  MyAvatar& ava = Avatar(2);
  // A positive number puts a pointer of that team on the portrait and the same number negated
  // takes one off. After 1, 2 and -1, one pointer of team 2 is left.
  ava.SetHover(1);
  ava.SetHover(2);
  EXPECT_TRUE(ava.frameShown());
  ava.SetHover(-1);
  EXPECT_TRUE(ava.frameShown()) << "yellow's pointer is still on it";
  EXPECT_EQ(Tint(ava.border), white);
  EXPECT_EQ(Tint(ava.sr), white);
  ava.SetHover(-2);
  EXPECT_FALSE(ava.frameShown());
  EXPECT_EQ(Tint(ava.sr), ava.grey);

  // Two pointers of one team: the first to leave does not take the other's mark.
  ava.SetHover(1);
  // Two on and one off leaves one, so the pointers of a team have to be counted; a plain yes or no
  // per team would already be cleared.
  ava.SetHover(1);
  ava.SetHover(-1);
  EXPECT_TRUE(ava.frameShown());
}

TEST_F(PortraitTest, KorvanIsHiddenWhenNoPointerIsOnIt) {
  MyAvatar& korvan = Avatar(MyAvatar::KORVANID);
  // The pointer goes on first because the hiding is tested at the moment it leaves. The whole
  // object turns inactive, not just its frame, while an ordinary portrait such as 4 stays active.
  korvan.SetHover(1);
  EXPECT_TRUE(korvan.gameObject().activeSelf());
  korvan.SetHover(-1);
  EXPECT_FALSE(korvan.gameObject().activeSelf());
  MyAvatar& other = Avatar(4);
  other.SetHover(2);
  other.SetHover(-2);
  EXPECT_TRUE(other.gameObject().activeSelf());
}

TEST_F(PortraitTest, CoversReadBossOnKorvanAndAQuestionMarkElse) {
  MyAvatar& ava = Avatar(1);
  ava.SetCover(true);
  EXPECT_TRUE(ava.cover->activeSelf());
  EXPECT_EQ(PictureOf(ava.cover.get()), "hud_avatar_cover_0");
  EXPECT_EQ(ava.textCover->GetComponent<engine::Text>()->text, "?");
  MyAvatar& boss = Avatar(MyAvatar::KORVANID);
  boss.SetCover(true);
  EXPECT_EQ(PictureOf(boss.cover.get()), "hud_avatar_cover_1");
  EXPECT_EQ(boss.textCover->GetComponent<engine::Text>()->text, "Boss");
  boss.SetCover(false);
  EXPECT_FALSE(boss.cover->activeSelf());
  Avatar(MyAvatar::BONUSID);
  EXPECT_EQ(ava.listAvatars[MyAvatar::BONUSID], "portrait_bonus");
}

TEST_F(PortraitTest, MugShotShowsTheFighterOfItsSideAndFollowsItsRenderer) {
  engine::GameObject* o = rt_.CreateObject("MugShot");
  auto& mug = o->AddComponent<MugShot>();
  mug.UseStandardArt();
  auto& own = o->AddComponent<engine::SpriteRenderer>();
  own.sortingLayerName = "Foreground";
  mug.sr = &own;
  mug.LockChar();
  EXPECT_FALSE(mug.isLockedLook) << "nothing to lock without a model";
  // The number is twice the fighter's id plus the side, 0 for purple and 1 for yellow: 2 * 3 + 1 =
  // 7 is Mipsy in yellow, and 2 * 0 = 0 below is Orlan in purple.
  mug.SetSprite(2 * 3 + 1);
  EXPECT_EQ(mug.shownSprite(), "mugshot_mipsy_yellow");
  // The model is a separate object with its own renderer, so it has to take over the layer set on
  // the mugshot's renderer above.
  EXPECT_EQ(mug.currentHero->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Foreground");
  mug.LockChar();
  EXPECT_EQ(mug.shownSprite(), "mugshot_mipsy_yellow_locked");
  mug.UnlockChar();
  EXPECT_EQ(mug.shownSprite(), "mugshot_mipsy_yellow");

  // Kept only to compare addresses. The old model is gone after the next frame, so this pointer
  // must not be followed from there on.
  engine::GameObject* first = mug.currentHero.get();
  mug.SetSprite(2 * 0);
  Frames(1);
  EXPECT_EQ(mug.shownSprite(), "mugshot_orlan_purple");
  EXPECT_EQ(o->transform().children().size(), 1u) << "the old model is gone";
  EXPECT_NE(mug.currentHero.get(), first);

  // Switching the mugshot's own renderer reaches the model by way of a frame, so each change is
  // followed by one before the check.
  own.enabled = false;
  Frames(1);
  EXPECT_FALSE(mug.modelShown());
  own.enabled = true;
  Frames(1);
  EXPECT_TRUE(mug.modelShown());
}

TEST_F(PortraitTest, PointersSitInTheirPlayersCornerAndShowOnlyWhileChoosing) {
  engine::GameObject* o = rt_.CreateObject("Pointer");
  o->AddComponent<engine::RectTransform>();
  auto& p = o->AddComponent<CharPointer>();
  p.UseStandardArt();
  p.sr = Part("Tag", o);
  p.sr->GetComponent<engine::RectTransform>()->sizeDelta = {96, 64};
  // A portrait at (0, 0), 160 px square; the tag is 96 x 64; 0.2 units are 8 px.
  struct Case {
    int player, pos;
    engine::Vec2 at;
    const char* sprite;
  };
  // Worked for player 1 at LEFT: x is -80 + 48 - 8 = -40 and y is 80 - 32 + 8 = 56, half the
  // portrait, half the tag and the 8 px. The sprite number is three times the player plus 0, 1 or
  // 2 for left, centre or right, so player 4 at RIGHT gives 14.
  const Case cases[] = {
      {1, CharPointer::LEFT, {-40, 56}, "ui_charpointer_3"},
      {1, CharPointer::RIGHT, {-24, 56}, "ui_charpointer_5"},
      {2, CharPointer::LEFT, {24, 56}, "ui_charpointer_6"},
      {2, CharPointer::CENTER, {40, 56}, "ui_charpointer_7"},
      {3, CharPointer::CENTER, {-8, -56}, "ui_charpointer_10"},
      {3, CharPointer::LEFT, {-24, -56}, "ui_charpointer_9"},
      {4, CharPointer::RIGHT, {24, -56}, "ui_charpointer_14"},
      {0, CharPointer::CENTER, {8, -56}, "ui_charpointer_1"},
  };
  for (const Case& c : cases) {
    p.SetPlayerNumber(c.player);
    p.SetPos(c.pos);
    // Player and position are set first, since the place depends on both; the arguments are the
    // portrait's centre and half its size.
    engine::Vec2 at = p.PlaceOn({0, 0}, {80, 80});
    EXPECT_FLOAT_EQ(at.x, c.at.x) << c.player << "/" << c.pos;
    EXPECT_FLOAT_EQ(at.y, c.at.y) << c.player << "/" << c.pos;
    EXPECT_EQ(PictureOf(p.sr.get()), c.sprite);
  }
  EXPECT_EQ(CharPointer::PosFor(3), CharPointer::CENTER);
  EXPECT_EQ(CharPointer::PosFor(12), CharPointer::LEFT);
  EXPECT_EQ(CharPointer::PosFor(6), CharPointer::RIGHT);

  for (int s : {CharPointer::CANTSELECT, CharPointer::SELECTCHARACTER, CharPointer::ADJUSTBOTLEVEL,
                CharPointer::SELECTMUSIC, CharPointer::ALLSELECTED}) {
    p.SetState(s);
    // The tag is hidden through its alpha, so the check reads the tint and not whether the object
    // is active.
    EXPECT_FLOAT_EQ(TintOf(p.sr.get()).a, s == CharPointer::SELECTCHARACTER ? 1.f : 0.f) << s;
  }
}

TEST_F(PortraitTest, IconButtonsFollowThePlatform) {
  engine::GameObject* o = Part("Icon", nullptr);
  auto& b = o->AddComponent<IconButton>();
  b.UseStandardArt();
  struct Case {
    int platform, button;
    const char* sprite;
  };
  GameData* gd = &rt_.CreateObject("GameData")->AddComponent<GameData>();
  for (Case c : {Case{GameData::XBOX, IconButton::SQUARE, "ui_icon_button_0"},
                 {GameData::PS4, IconButton::CROSS, "ui_icon_button_5"},
                 {GameData::PC, IconButton::CIRCLE, "ui_icon_button_11"}}) {
    // The platform is set before SetSprite, and the picture must be right without a frame in
    // between.
    gd->platform = c.platform;
    b.SetSprite(c.button);
    EXPECT_EQ(PictureOf(o), c.sprite);
  }
}

}  // namespace
