// The character-select scene as a player sees it: the portrait grid along
// the bottom, one slot per team member (mug shot, name plate, level and
// music widgets), the statistics of a one-against-one choice in the middle,
// the coin counter and the try and unlock buttons.
#include <string>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "persist/TextData.h"
#include "screens/setup/BgmSelect.h"
#include "screens/setup/BotLevel.h"
#include "screens/setup/CharSelect.h"
#include "screens/setup/SetupLook.h"
#include "ui/CharPointer.h"
#include "ui/MugShot.h"
#include "ui/MyAvatar.h"
#include "ui/UiAnimator.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

// Every slot shares this canvas height, and its widgets hang above it in group units, so they
// shrink with the group. The music widget at 372 stands at -46 + 372 = 326 for a lone fighter, but
// at -46 + 0.6 * 372 = 177.2 in a team of two.
constexpr float kSlotY = -46;
constexpr float kArrowReach = 12;

// The word completes sprite names such as "charselect_name_plate_purple", so it has to match the
// art. Side 0 is purple and every other value gives yellow.
const char* TeamName(int side) { return side == 0 ? "purple" : "yellow"; }

// The index is a place in the charselect text list: 0 heading, 1 ready, 2 try, 3 unlock, 4 music.
// The fallback shows when no TextData exists.
std::string CharSelectText(size_t i, const char* fallback) {
  TextData* td = TextData::instance;
  return td ? setup::Entry(td->data.charselect, i, fallback) : fallback;
}

// Left and right value arrows that bob outwards while a value can change.
std::vector<engine::ObjectRef> Arrows(engine::GameObject* parent, float x) {
  std::vector<engine::ObjectRef> out;
  for (int side = 0; side < 2; ++side) {
    float at = side == 0 ? -x : x;
    // BuildCharSelect later finds these objects by name to make them touchable. A renamed arrow
    // would still be drawn but would get no tap target.
    engine::GameObject* a = &ui::Image(side == 0 ? "ArrowLeft" : "ArrowRight", parent, {at, 0}, {60, 60},
                                       side == 0 ? "ui_value_arrow_left" : "ui_value_arrow_right")
                                 .gameObject();
    // With x = 200 the right arrow swings between 200 and 212 and the left one between -200 and
    // -212, 0.18 s each way.
    a->runtime()
        .tweens()
        .LocalMoveX(a, side == 0 ? at - kArrowReach : at + kArrowReach, 0.18f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetClock(engine::Clock::Real);
    out.emplace_back(a);
  }
  return out;
}

// Canvas x of the group, measured from the middle, and the scale applied to everything inside it.
struct SlotPlace {
  float x;
  float scale;
};

// Team members stand from the screen's edge inwards; a lone fighter stands larger.
SlotPlace PlaceOf(int side, int position, int teamSize) {
  float sign = side == 0 ? -1.f : 1.f;
  if (teamSize < 2) return {sign * 560, 1};
  // The 560 wide plates shrink to 336, so the outer one covers 607 to 943 and the inner one 257 to
  // 593. They stay 14 apart and inside the 960 from the middle to the edge of the black lines.
  return {sign * (position == 0 ? 775.f : 425.f), 0.6f};
}

// Builds one slot and stores its parts in screen.slots, where the steps look them up. Even slots
// are purple and odd ones yellow. All four are built whatever the team sizes; in a
// one-against-one, slots 2 and 3 get the same places as 0 and 1.
void BuildSlot(CharSelect& screen, engine::GameObject* canvas, int slotIdx, SlotPlace place) {
  auto& rt = canvas->runtime();
  int side = slotIdx % 2;
  std::string team = TeamName(side);
  CharSelect::Slot& slot = screen.slots[static_cast<size_t>(slotIdx)];
  engine::GameObject* group = ui::Object("Slot" + std::to_string(slotIdx), canvas, {place.x, kSlotY}, {560, 120});
  group->transform().localScale = {place.scale, place.scale, 1};
  slot.group = group;

  engine::GameObject* plate = &ui::Image("NamePlate", group, {0, 0}, {560, 120}, "charselect_name_plate_" + team).gameObject();
  slot.textName = &setup::Label("Name", plate, {0, 4}, {520, 100}, "", 58).gameObject();
  engine::Text& control = setup::LatinLabel("Control", group, {side == 0 ? -236.f : 236.f, 80}, {140, 56}, "", 40);
  slot.textControl = &control.gameObject();

  engine::GameObject* ready = &ui::Image("Ready", group, {0, 128}, {300, 84}, "charselect_ready_" + team).gameObject();
  engine::Text& readyText = setup::Label("Text", ready, {40, 0}, {210, 70}, CharSelectText(1, "READY!"), 38);
  readyText.alignment = engine::TextAnchor::MiddleLeft;
  slot.textReady = ready;
  // Hidden until ShowReady turns it on for a person who has finished choosing.
  ready->SetActive(false);

  engine::GameObject* level = &ui::Image("BotLevel", group, {0, 240}, {320, 96}, "charselect_level_plate_" + team).gameObject();
  auto& bl = level->AddComponent<BotLevel>();
  engine::Text& levelText = setup::LatinLabel("Level", level, {0, 16}, {300, 50}, "LVL: 1", 38);
  bl.textLevel = &levelText.gameObject();
  // One pip per level, 1 to 5, centred at -80, -40, 0, 40 and 80. ChangeBotLevel wraps at the same
  // 5, so both numbers must change together.
  for (int i = 0; i < 5; ++i)
    bl.pips.emplace_back(&ui::Image("Pip" + std::to_string(i), level, {-80.f + 40.f * static_cast<float>(i), -24}, {36, 36},
                                    "charselect_level_pip_" + team + "_0")
                              .gameObject());
  bl.arrows = Arrows(level, 200);
  slot.botLevel = level;

  engine::GameObject* bgm = &ui::Image("BgmSelect", group, {0, 372}, {380, 110}, "charselect_bgm_plate_" + team).gameObject();
  auto& bs = bgm->AddComponent<BgmSelect>();
  bs.icon = &ui::Image("Icon", bgm, {-140, 0}, {80, 80}, "charselect_music_0").gameObject();
  // The order counts: the style's name comes first and the fixed caption second.
  bs.bgmText.emplace_back(&setup::Label("Style", bgm, {36, 14}, {280, 50}, "", 36).gameObject());
  bs.bgmText.emplace_back(&setup::Label("Caption", bgm, {36, -28}, {280, 36}, CharSelectText(4, "MUSIC"), 24).gameObject());
  bs.arrows = Arrows(bgm, 235);
  slot.bgm = bgm;

  // The mug shot stands in the world, over the planet and under the canvas.
  float worldX = place.x / CharPointer::UNIT;
  engine::GameObject* mugObj = rt.CreateObject("MugShot" + std::to_string(slotIdx));
  mugObj->transform().localPosition = {worldX, 3.8f, 0};
  // A lone fighter's mug shot has scale 0.8 and a team member's 0.8 * 0.7 = 0.56. The yellow side
  // negates x below, which mirrors the art so that opponents face opposite ways.
  float s = 0.8f * (place.scale < 1 ? 0.7f : 1.f);
  mugObj->transform().localScale = {side == 0 ? s : -s, s, 1};
  auto& mug = mugObj->AddComponent<MugShot>();
  mug.UseStandardArt();
  auto& own = mugObj->AddComponent<engine::SpriteRenderer>();
  own.sortingLayerName = "Foreground";
  // Each slot gets its own order, so overlapping team mates have a fixed front and back: slot 2 is
  // drawn over slot 0.
  own.sortingOrder = 10 + slotIdx;
  mug.sr = &own;
  slot.mugShot = mugObj;
  // HoverCharacter moves the mug shot away before each flight, so the resting place has to be kept
  // apart from the transform.
  screen.mugRestX[static_cast<size_t>(slotIdx)] = worldX;
}

// Fills the three lists so that entry 5 * side + row is the same row in each; ShowStats depends on
// that. Yellow's range row, for example, is 5 + 2 = 7.
void BuildStats(CharSelect& screen, engine::GameObject* canvas) {
  for (int side = 0; side < 2; ++side) {
    float sx = side == 0 ? -175.f : 175.f;
    std::string team = TeamName(side);
    for (int row = 0; row < 5; ++row) {
      float y = 300 - 62 * static_cast<float>(row);
      std::string n = std::to_string(5 * side + row);
      if (row == CharSelect::ULTRANAME) {
        screen.textStats.emplace_back(&setup::Label("Ultra" + n, canvas, {sx, y - 14}, {330, 44}, "", 30).gameObject());
        // The ultra's row has no bar; the lists stay one entry per text.
        screen.frameStats.emplace_back();
        screen.barStats.emplace_back();
        continue;
      }
      engine::GameObject* caption = &setup::Label("Caption" + n, canvas, {sx, y}, {300, 34}, "", 26).gameObject();
      // The caption goes into two lists: SetStatsText words it through captions, which has four
      // entries per team, and ShowStats shows or hides it through textStats, which has five.
      screen.captions.emplace_back(caption);
      screen.textStats.emplace_back(caption);
      screen.frameStats.emplace_back(&ui::Image("Frame" + n, canvas, {sx, y - 28}, {288, 18}, "ui_stat_frame").gameObject());
      // Bars grow from the side of their team's fighter.
      float edge = side == 0 ? sx - 144 : sx + 144;
      engine::Image& bar = ui::Image("Bar" + n, canvas, {edge, y - 28}, {288, 18}, "ui_stat_bar_" + team);
      // The pivot sits on the outer edge, so scaling x widens the bar towards the middle. Purple's
      // edge is -175 - 144 = -319, and at scale 1 the bar reaches -31 and fills its frame.
      bar.gameObject().GetComponent<engine::RectTransform>()->pivot = {side == 0 ? 0.f : 1.f, 0.5f};
      bar.gameObject().transform().localScale = {0, 1, 1};
      screen.barStats.emplace_back(&bar.gameObject());
    }
  }
}

void BuildCoinButtons(CharSelect& screen, engine::GameObject* canvas) {
  engine::GameObject* counter = &ui::Image("CoinCounter", canvas, {780, 452}, {280, 84}, "ui_coin_counter").gameObject();
  engine::Text& coins = setup::Label("Coins", counter, {42, 0}, {180, 64}, "0", 42);
  coins.alignment = engine::TextAnchor::MiddleLeft;
  // The balance is a number, so it keeps left-to-right order whatever the language of the other
  // labels.
  coins.rightToLeft = false;
  screen.textCoin = &coins.gameObject();

  engine::GameObject* tryBtn = &ui::Image("TryButton", canvas, {-125, -40}, {340, 110}, "charselect_btn_try").gameObject();
  // The tap areas are half sizes after this scale: 340 * 0.7 / 2 = 119 and 110 * 0.7 / 2 = 38.5,
  // rounded up to 39. They are typed in by hand, so a new scale needs new numbers in both buttons.
  tryBtn->transform().localScale = {0.7f, 0.7f, 1};
  setup::Label("Text", tryBtn, {55, 0}, {220, 80}, CharSelectText(2, "TRY"), 44);
  screen.btTry = tryBtn;
  screen.taps.Add(tryBtn, {119, 39}, [&screen] { screen.OnTryClick(); });

  // Starts with the affordable look; HoverCharacter swaps the sprite according to the balance each
  // time a locked portrait is reached.
  engine::GameObject* unlock = &ui::Image("UnlockButton", canvas, {125, -40}, {340, 110}, screen.btSpr[0]).gameObject();
  unlock->transform().localScale = {0.7f, 0.7f, 1};
  setup::Label("Text", unlock, {55, 0}, {220, 80}, CharSelectText(3, "UNLOCK"), 44);
  // A child of the button, so it appears and vanishes with it.
  ui::Image("Price", unlock, {0, 100}, {200, 84}, "ui_price_tag");
  screen.btUnlock = unlock;
  screen.taps.Add(unlock, {119, 39}, [&screen] { screen.OnUnlockClick(); });
}

}  // namespace

void BuildCharSelect(engine::Runtime& rt) {
  engine::GameObject* canvas = setup::BuildCanvas(rt, false);
  setup::DriftingStars(rt, 14);
  GameData* gd = GameData::instance;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* net = &ui::Image("Net" + std::to_string(i), canvas, {i == 0 ? -480.f : 480.f, 90}, {960, 540}, "ui_net").gameObject();
    if (i == 1) net->transform().localScale.x = -1;
  }
  for (int i = 0; i < 2; ++i)
    ui::Image("BlackLine" + std::to_string(i), canvas, {0, i == 0 ? -200.f : -370.f}, {1920, 196}, "ui_black_line");
  // The component has to exist before the builders below run, since they write into its fields.
  // The tap callbacks keep a reference to it and live in its own taps member.
  auto& screen = canvas->AddComponent<CharSelect>();
  for (int i = 0; i < 2; ++i) {
    screen.nets[static_cast<size_t>(i)] = canvas->transform().Find("Net" + std::to_string(i));
    screen.blackLines[static_cast<size_t>(i)] = canvas->transform().Find("BlackLine" + std::to_string(i));
  }
  engine::GameObject* heading = &setup::Heading(canvas, CharSelectText(0, "CHOOSE YOUR FIGHTER")).gameObject();
  // The heading's parent is kept, not the text itself, so AnimateAvatars moves the whole heading.
  screen.labelCharSelect = heading->transform().parent();

  BuildStats(screen, canvas);
  bool arcade = gd && gd->isArcade;
  // The arcade counts as one against one even if versusType still holds another value, and so does
  // a missing GameData.
  int type = gd && !arcade ? gd->versusType : GameData::ONEVONE;
  // Purple's size comes first: TWOVONE gives {2, 1} and ONEVTWO gives {1, 2}.
  int sizes[2] = {type == GameData::TWOVTWO || type == GameData::TWOVONE ? 2 : 1,
                  type == GameData::TWOVTWO || type == GameData::ONEVTWO ? 2 : 1};
  for (int slot = 0; slot < 4; ++slot) {
    int side = slot % 2;
    // Slot 3, for example, is side 1, position 1: the second yellow member.
    int position = slot / 2;
    BuildSlot(screen, canvas, slot, PlaceOf(side, position, sizes[side]));
  }

  for (int k = 0; k < CharSelect::AVATARCOUNT; ++k) {
    engine::GameObject* o = ui::Object("Avatar" + std::to_string(k), canvas, CharSelect::AvatarPos(k), {176, 176});
    auto& ava = o->AddComponent<MyAvatar>();
    ava.UseStandardArt();
    ava.sr = &ui::Image("Picture", o, {0, 0}, {160, 160}, "").gameObject();
    ava.border = &ui::Image("Border", o, {0, 0}, {176, 176}, "hud_avatar_border").gameObject();
    // The question mark is a child of the cover, so hiding the cover below hides both.
    engine::GameObject* cover = &ui::Image("Cover", o, {0, 0}, {160, 160}, "hud_avatar_cover_0").gameObject();
    ava.cover = cover;
    ava.textCover = &setup::Label("CoverText", cover, {0, 0}, {150, 80}, "?", 48).gameObject();
    cover->SetActive(false);
    screen.avatars.emplace_back(&ava);
    // The callback gets the place on the grid, not the fighter's id; avatarOrder translates one to
    // the other. The area is half of the 160 picture each way.
    screen.taps.Add(o, {80, 80}, [&screen, k] { screen.OnAvatarClick(k); });
  }
  for (int slot = 0; slot < 4; ++slot) {
    engine::GameObject* o = ui::Object("Pointer" + std::to_string(slot), canvas, {0, 0}, {96, 64});
    auto& p = o->AddComponent<CharPointer>();
    p.UseStandardArt();
    p.sr = &ui::Image("Tag", o, {0, 0}, {96, 64}, "").gameObject();
    o->SetActive(false);
    screen.slots[static_cast<size_t>(slot)].pointer = o;
    CharSelect::Slot& s = screen.slots[static_cast<size_t>(slot)];
    // The callbacks carry no slot. OnLevelClick works out whose turn it is and ignores the touch
    // unless that pointer is at the level step.
    for (int dir : {-1, 1})
      if (engine::GameObject* a = s.botLevel->transform().Find(dir < 0 ? "ArrowLeft" : "ArrowRight"))
        screen.taps.Add(a, {30, 30}, [&screen, dir] { screen.OnLevelClick(dir); });
    // Both arrows do the same, because there are only two styles and a step either way lands on
    // the other one.
    for (const char* arrow : {"ArrowLeft", "ArrowRight"})
      if (engine::GameObject* a = s.bgm->transform().Find(arrow)) screen.taps.Add(a, {30, 30}, [&screen] { screen.OnMusicClick(); });
  }
  BuildCoinButtons(screen, canvas);

  engine::Image& vs = ui::Image("Versus", canvas, {0, 60}, {1000, 700}, "charselect_vs_0");
  auto& anim = vs.gameObject().AddComponent<UiAnimator>();
  anim.set = "charselect_vs";
  screen.vfxVs = &vs.gameObject();
  vs.gameObject().SetActive(false);

  screen.ribbon = setup::HintRibbon(canvas, screen.taps, [&screen] { screen.ConfirmClick(); },
                                    [&screen] { screen.OnBackClick(); }, true);
}

}  // namespace tumbleberry
