// The screen canvas of the match: team panels with portraits, hit-point
// pips, rage bars and won-round icons; the timer; the rage-full labels; the
// menu items and the win quote; the attract prompt; the bonus-stage guide.
#include <array>
#include <string>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "match/Gameplay.h"
#include "persist/TextComponent.h"
#include "persist/TextData.h"
#include "presentation/ArtNames.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/HpBar.h"
#include "presentation/hud/HudLook.h"
#include "presentation/hud/IconWin.h"
#include "presentation/MatchLook.h"
#include "presentation/hud/RageBar.h"
#include "presentation/hud/ScoreMinigame.h"
#include "ui/UiAnimator.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kHpPips = 5;
constexpr float K = HudLook::SCALE;

// Team panel, in canvas pixels from its holder (the screen's top corner,
// 64 px down, mirrored for the yellow side).
constexpr Vec2 kHolderAt{0, -64};
constexpr Vec2 kPanelAt{324, -19};
constexpr Vec2 kPanelSize{600, 130};
constexpr Vec2 kPortraitAt{91, -19};
constexpr float kBorder = 118;
constexpr float kPortrait = 100;
constexpr float kPipX = 175, kPipStep = 56, kPipY = 13, kPip = 44, kPipBreak = 88;
constexpr engine::Color kSocket{0.12f, 0.08f, 0.2f, 0.75f};
constexpr Vec2 kFrameSize{276, 38};
constexpr Vec2 kBarSize{260, 22};
constexpr Vec2 kFlamesSize{300, 62};
// The rage-full label, from the screen's top corner.
constexpr Vec2 kRageLabelAt{530, -51};
constexpr Vec2 kRageLabelSize{160, 44};
// Won-round icons are 8 panel units across; the burst is larger.
constexpr float kIconUnits = 8;
constexpr float kBurstUnits = 120.f / K;
// The score icons of the bonus stage live in world units (scale 10 on a 0.12 icon).
constexpr float kMiniIcon = 0.12f;
constexpr float kTextScale = 0.35f;
constexpr float kCaptionUnit = 6;

Vec2 Units(Vec2 px) { return px * (1 / K); }

engine::Text& Styled(engine::Text& t, const std::string& font) {
  if (!font.empty()) t.font = font;
  return t;
}

std::string Font() { return TextData::instance ? TextData::instance->currentFont : std::string(); }
std::string StoryFont() { return TextData::instance ? TextData::instance->currentStoryFont : std::string(); }

// A picture inside a mirrored holder that must read the right way round.
void Unmirror(GameObject& o, int side) {
  if (side == 1) o.transform().localScale.x = -1;
}

GameObject* MakeBurst(GameObject* parent, Vec2 size, const char* set) {
  auto& img = ui::Image("Burst", parent, {}, size, "");
  auto& anim = img.gameObject().AddComponent<UiAnimator>();
  anim.set = set;
  anim.hideWhenDone = true;
  img.gameObject().SetActive(false);
  return &img.gameObject();
}

void BuildPips(GameCanvas& cv, GameObject* holder, int side) {
  for (int i = 0; i < kHpPips; ++i) {
    Vec2 at = Units({kPipX + kPipStep * static_cast<float>(i), kPipY});
    // A dark socket stays where a pip was lost, so the row still counts to five.
    ui::Image("HpSocket", holder, at, Units({kPip, kPip}), art::HpPip(side)).color = kSocket;
    auto& pip = ui::Image("HpPip", holder, at, Units({kPip, kPip}), art::HpPip(side));
    GameObject* brk = MakeBurst(&pip.gameObject(), Units({kPipBreak, kPipBreak}), art::kHpBreakSet);
    auto& bar = pip.gameObject().AddComponent<HpBar>();
    bar.vfx = brk;
    cv.hpBars[static_cast<size_t>(side)].emplace_back(&bar);
  }
}

// One rage bar holder: the flames shown at full rage, the frame, the bar and its name.
GameObject* BuildRageSlot(GameCanvas& cv, GameObject* holder, int side, int k) {
  GameObject* slot = ui::Object("RageSlot", holder, {}, {0, 0});
  auto& flames = ui::Image("RageFull", slot, {}, Units(kFlamesSize), "");
  flames.gameObject().AddComponent<UiAnimator>().set = art::kRageFullSet;
  auto& frame = ui::Image("RageFrame", slot, {}, Units(kFrameSize), art::kRageBarFrame);
  Unmirror(frame.gameObject(), side);
  GameObject* barObj = ui::Object("RageBar", slot, Units({-kBarSize.x / 2, 0}), Units(kBarSize));
  barObj->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
  barObj->AddComponent<engine::Image>().sprite = art::RageBar(2 * k);
  auto& bar = barObj->AddComponent<RageBar>();
  bar.vfx = &flames.gameObject();
  for (int i = 0; i < 4; ++i) bar.sprites[static_cast<size_t>(i)] = art::RageBar(i);
  // After the bar, so the fill passes under the word.
  auto& word = ui::Image("RageWord", slot, {}, Units(kFrameSize), art::kRageBarWord);
  Unmirror(word.gameObject(), side);
  flames.gameObject().SetActive(false);
  cv.rageBars[static_cast<size_t>(k + 2 * side)] = &bar;
  return slot;
}

void BuildTeamPanel(GameCanvas& cv, HudLook& look, GameObject* root, int side) {
  GameObject* holder = ui::Anchored(side == 0 ? "HudPurple" : "HudYellow", root, {side == 0 ? 0.f : 1.f, 1},
                                    kHolderAt, {0, 0});
  holder->transform().localScale = {side == 0 ? K : -K, K, 1};
  cv.huds[static_cast<size_t>(side)] = holder;
  auto& panel = ui::Image("Panel", holder, Units(kPanelAt), Units(kPanelSize), art::Panel(side));
  Unmirror(panel.gameObject(), side);
  ui::Image("PortraitBorder", holder, Units(kPortraitAt), Units({kBorder, kBorder}), art::kAvatarBorder);
  for (int k = 0; k < 2; ++k) {
    auto& img = ui::Image("Portrait", holder, Units(kPortraitAt), Units({kPortrait, kPortrait}), "");
    img.gameObject().SetActive(false);
    look.portraits[static_cast<size_t>(side)][static_cast<size_t>(k)] = &img;
  }
  BuildPips(cv, holder, side);
  for (int k = 0; k < 2; ++k)
    look.rageSlots[static_cast<size_t>(side)][static_cast<size_t>(k)] = BuildRageSlot(cv, holder, side, k);

  Vec2 at{side == 0 ? kRageLabelAt.x : -kRageLabelAt.x, kRageLabelAt.y};
  GameObject* label = ui::Anchored("RageLabel", root, {side == 0 ? 0.f : 1.f, 1}, at, kRageLabelSize);
  label->AddComponent<engine::Image>().sprite = art::RageLabel(side);
  label->SetActive(false);
  cv.rageLabels[static_cast<size_t>(side)] = label;
}

engine::Template IconWinTemplate() {
  return engine::Template("IconWin", [](GameObject& o) {
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kIconUnits, kIconUnits};
    o.AddComponent<engine::Image>().sprite = art::IconWin(0);
    GameObject* burst = MakeBurst(&o, {kBurstUnits, kBurstUnits}, art::kIconWinBurstSet);
    auto& icon = o.AddComponent<IconWin>();
    icon.vfx = burst;
    burst->SetActive(false);
    for (int i = 0; i < 3; ++i) icon.sprites[static_cast<size_t>(i)] = art::IconWin(i);
  });
}

engine::Template ScoreMiniTemplate() {
  return engine::Template("ScoreMinigame", [](GameObject& o) {
    o.AddComponent<engine::RectTransform>().sizeDelta = {kMiniIcon, kMiniIcon};
    o.AddComponent<engine::Image>().sprite = art::ScoreMini(0);
    auto& icon = o.AddComponent<ScoreMinigame>();
    for (int i = 0; i < 3; ++i) icon.sprites[static_cast<size_t>(i)] = art::ScoreMini(i);
  });
}

// The plate and the number on one object, so hiding the timer hides both.
void BuildTimer(GameCanvas& cv, GameObject* root) {
  GameObject* timer = ui::Anchored("Timer", root, {0.5f, 1}, {0, -62}, {170, 120});
  timer->AddComponent<engine::Image>().sprite = art::kTimerBg;
  auto& t = timer->AddComponent<engine::Text>();
  t.text = "99";
  t.fontSize = 76;
  t.bold = true;
  t.alignment = engine::TextAnchor::MiddleCenter;
  t.outlineColor = {0.07f, 0.04f, 0.13f, 1};
  t.outlineSize = 5;
  Styled(t, Font());
  cv.textTimer = &t;
}

void BuildMenu(GameCanvas& cv, GameObject* root) {
  const std::array<const char*, 3> names = {"Rematch", "StageSelect", "MainMenu"};
  const std::array<const char*, 3> fallback = {"REMATCH", "STAGE SELECT", "MAIN MENU"};
  for (int i = 0; i < 3; ++i) {
    engine::Text& t = ui::Text(names[static_cast<size_t>(i)], root, {0, 100.f - 100.f * static_cast<float>(i)},
                               {620, 88}, 64, false);
    const auto* td = TextData::instance;
    bool have = td && static_cast<int>(td->data.matchmenu.size()) > i;
    t.text = have ? td->data.matchmenu[static_cast<size_t>(i)] : fallback[static_cast<size_t>(i)];
    Styled(t, Font());
    cv.endMenus[static_cast<size_t>(i)] = &t.gameObject();
  }
  // A longer, quieter row under the three.
  engine::Text& keep = ui::Text("KeepReplay", root, {0, -166}, {900, 56}, 38, false);
  const auto* td = TextData::instance;
  keep.text = td && td->data.matchmenu.size() > 4 ? td->data.matchmenu[4] : "KEEP REPLAY";
  Styled(keep, Font());
  keep.gameObject().SetActive(false);
  cv.keepReplayMenu = &keep.gameObject();
}

// Texts the match sizes itself (fonts of 100-300 and outlines of 10-20) sit in
// a holder that shows them at about a third of that.
GameObject* TextHolder(const char* name, GameObject* root, Vec2 at) {
  GameObject* h = ui::Object(name, root, at, {0, 0});
  h->transform().localScale = {kTextScale, kTextScale, 1};
  return h;
}

Vec2 Big(Vec2 px) { return px * (1 / kTextScale); }

void BuildTexts(GameCanvas& cv, GameObject* root) {
  auto& press = ui::Text("TextPress", TextHolder("Press", root, {0, -470}), {}, Big({1700, 110}), 170, false);
  cv.textPress = &press;
  auto& story = ui::Text("TextStory", TextHolder("Story", root, {0, -318}), {}, Big({960, 330}), 120, false);
  Styled(story, StoryFont()).bold = false;
  story.lineSpacing = 1.15f;
  cv.textStory = &story;
}

void BuildBonusGuide(GameCanvas& cv, HudLook& look, Gameplay* game, GameObject* root) {
  const TextData* td = TextData::instance;
  auto bonus = [td](size_t i) { return td && td->data.bonus.size() > i ? td->data.bonus[i] : std::string(); };

  auto& guide = ui::Text("TextMiniGuide", root, {-330, 498}, {1040, 60}, 30, false);
  guide.alignment = engine::TextAnchor::MiddleLeft;
  guide.text = bonus(1);
  cv.textMiniGuide = &guide;
  int platform = GameData::instance ? GameData::instance->platform : 3;
  auto& smash = ui::Image("IconSmash", root, {-900, 498}, {56, 56}, art::ButtonIcon(platform, 0));
  smash.gameObject().SetActive(false);
  cv.iconSmash = &smash.gameObject();

  // The big captions fly in to x = 0 and away to x = 400 (the match's
  // numbers): their holder counts a unit as kCaptionUnit pixels, so 400 lies
  // off the right edge, and the text itself is scaled back down.
  auto caption = [&](const char* name, float y, Vec2 size, float fontSize) -> engine::Text& {
    GameObject* holder = ui::Object(name, root, {0, y}, {0, 0});
    holder->transform().localScale = {kCaptionUnit, kCaptionUnit, 1};
    engine::Text& t = ui::Text(name, holder, {-400, 0}, Big(size), fontSize, false);
    t.gameObject().transform().localScale = {kTextScale / kCaptionUnit, kTextScale / kCaptionUnit, 1};
    t.gameObject().AddComponent<TextComponent>();
    return t;
  };
  cv.textBonusStage = &caption("TextBonusStage", 90, {1800, 320}, 300);
  cv.textHitMinion = &caption("TextHitMinion", -110, {1600, 120}, 170);

  if (!game) return;
  // The caption beside the score icons, on the second row left of them, with
  // the minion icon at its end. The text ends at the icon's left edge and
  // grows away from it on one line, so no language's caption runs under it.
  GameObject* line = ui::Anchored("BonusLine", root, {0.5f, 1}, {276, -211}, {0, 0});
  constexpr float kIconX = -100, kIcon = 56, kGap = 10, kTextWidth = 420;
  float textRight = kIconX - kIcon / 2 - kGap;
  auto& text = ui::Text("BonusText", line, {textRight - kTextWidth / 2, 111}, {kTextWidth, kIcon}, 34, true);
  text.alignment = engine::TextAnchor::MiddleRight;
  text.wrap = false;
  text.text = bonus(2);
  game->bonusText = &text;
  auto& icon = ui::Image("IconBonus", line, {kIconX, 111}, {kIcon, kIcon}, art::kIconBonus);
  game->iconBonus = &icon.gameObject();
  line->SetActive(false);
  look.bonusLine = line;
}

}  // namespace

GameCanvas& BuildGameCanvas(engine::Runtime& rt, Gameplay* game) {
  GameObject* root = rt.CreateObject("MatchCanvas");
  root->AddComponent<engine::Canvas>();
  // The canvas's own object works in world units (40 pixels a unit): the
  // bonus-stage score icons it makes are placed in those.
  GameObject* cvObj = rt.CreateObject("GameCanvas", root);
  cvObj->transform().localScale = {engine::kViewPixelsPerUnit, engine::kViewPixelsPerUnit, 1};
  auto& cv = cvObj->AddComponent<GameCanvas>();
  cv.game = game;
  auto& look = cvObj->AddComponent<HudLook>();
  look.canvas = &cv;
  look.game = game;

  for (int s = 0; s < 2; ++s) BuildTeamPanel(cv, look, root, s);
  BuildTimer(cv, root);
  BuildBonusGuide(cv, look, game, root);
  BuildTexts(cv, root);
  BuildMenu(cv, root);
  cv.iconWinPre = IconWinTemplate();
  cv.scoreMinigamePre = ScoreMiniTemplate();
  if (game) game->canvas = &cv;
  return cv;
}

}  // namespace tumbleberry
