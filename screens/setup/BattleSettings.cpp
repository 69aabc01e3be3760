/*
 * Lets the players choose the match type and the rounds to win, writing straight into GameData,
 * then fills the team lists and closes to team select. BuildBattleSettings lays out the widgets
 * and binds the value rows; Start resets the choices and hides the texts while the box unfolds;
 * Update and the taps then feed the same few methods. currentSetting names the row that the
 * highlight, the value change and confirm act on, and menu.index is kept in step with it. isActive
 * shuts out input once the screen is closing.
 */
#include "screens/setup/BattleSettings.h"

#include <string>

#include "audio/SoundManager.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tintable.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "input/Controller.h"
#include "persist/TextData.h"
#include "screens/setup/SetupLook.h"
#include "screens/setup/TeamLayout.h"
#include "ui/MenuInput.h"
#include "ui/UiBuild.h"

namespace tumbleberry {
namespace {

constexpr float kRowY[3] = {150, -10, -200};
constexpr float kValueX = 300;
constexpr float kArrowGap = 230;

void Play(const std::string SoundManager::*clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->*clip);
}

// The controller whose confirm button went down this frame; none for a tap.
Controller* Confirmer(const GameData& gd) {
  for (const auto& ref : gd.controllers)
    if (Controller* c = ref.get(); c && c->GetButtonDown(Controller::CONFIRM)) return c;
  return nullptr;
}

// Colours a text but keeps its alpha, which says whether a value is in its slot.
void Tint(engine::GameObject* o, engine::Color c) {
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  if (!t) return;
  c.a = t->color.a;
  t->color = c;
}

}  // namespace

void BattleSettings::Awake() {
  Screen::Awake();
  activateDelay = 1.8f;
}

void BattleSettings::Start() {
  if (SoundManager::instance) SoundManager::instance->PlayBgm(SoundManager::instance->bgmMenu, false);
  if (GameData* gd = GameData::instance) {
    gd->mainKey = {};
    gd->versusType = GameData::ONEVONE;
    gd->maxScore = 2;
  }
  // Rest positions, read before a highlight sets an arrow swinging. One pair serves both rows,
  // because the builder puts their arrows at the same x. arrows[0] and arrows[1] must exist by
  // now; they are not checked.
  leftArrowX = arrows[0]->transform().localPosition.x;
  rightArrowX = arrows[1]->transform().localPosition.x;
  HideTexts();
  Screen::Start();
  auto& tweens = gameObject().runtime().tweens();
  if (engine::GameObject* b = box.get()) {
    b->transform().localScale = {1, 0, 1};
    tweens.ScaleY(b, 1, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(1.2f).SetClock(engine::Clock::Real);
  }
  Invoke("ShowTexts", 1.4f, [this] { ShowTexts(); }, engine::Clock::Real);
}

void BattleSettings::Activate() {
  Screen::Activate();
  HoverSetting(PROCEED);
}

void BattleSettings::Update() {
  if (!isActive) return;
  if (taps.Update()) return;
  MenuInput in = MenuInput::FromControllers();
  // A direction is dropped while a slide runs, but confirm and back below don't wait for it. One
  // frame handles one action, in the order tap, vertical, horizontal, confirm, back.
  if (!isSliding() && in.vertical != 0) {
    // Rows count downwards, hence the minus: vertical 1 on NEXT gives 2 - 1, the rounds row.
    HoverSetting(currentSetting - in.vertical);
    return;
  }
  if (!isSliding() && in.horizontal != 0) {
    if (currentSetting != PROCEED) ChangeValue(in.horizontal < 0);
    return;
  }
  if (in.confirm) {
    Confirm();
    return;
  }
  if (in.back || in.escape) Back();
}

void BattleSettings::HoverSetting(int setting) {
  if (currentSetting != -1) HighlightCurrentSetting(false);
  menu.Hover(setting);  // the move sound, the pacing and the wrap at both ends
  // Taken back from the menu, because the number passed in may lie off either end, such as 3 or
  // -1, and the menu wraps it.
  currentSetting = menu.index;
  HighlightCurrentSetting(true);
}

void BattleSettings::HighlightCurrentSetting(bool yes) {
  if (currentSetting < 0) return;
  engine::Color c = yes ? hoverColor : idleColor;
  // NEXT lights its whole plate instead: a blue label on it would not read.
  Tint(settings[static_cast<size_t>(currentSetting)].get(), currentSetting == PROCEED ? idleColor : c);
  if (currentSetting == PROCEED) {
    if (auto* img = proceedPlate ? proceedPlate->GetComponent<engine::Image>() : nullptr)
      img->sprite = yes ? "setup_proceed_1" : "setup_proceed_0";
    return;
  }
  // The values out of their slot are tinted too; Tint leaves their alpha at 0, so they stay unseen
  // but later slide in with the right colour.
  for (auto& v : currentSetting == PLAYER ? playerValues : roundValues) Tint(v.get(), c);
  if (engine::GameObject* h = rowHighlight.get()) {
    h->SetActive(yes);
    h->transform().localPosition.y = kRowY[currentSetting];
  }
  auto& tweens = gameObject().runtime().tweens();
  for (int side = 0; side < 2; ++side) {
    // Arrows are stored two to a row, left first: the right arrow of ROUND is 2 * 1 + 1 = 3.
    engine::GameObject* a = arrows[static_cast<size_t>(2 * currentSetting + side)].get();
    if (!a) continue;
    float rest = side == 0 ? leftArrowX : rightArrowX;
    // The swing loops without end, so it has to be killed here. Resetting x afterwards makes the
    // next swing start from rest: the left arrow goes from 70 to 56 and back, and would otherwise
    // creep from wherever it was stopped.
    tweens.Kill(a);
    a->transform().localPosition.x = rest;
    if (auto* img = a->GetComponent<engine::Image>())
      img->sprite = std::string(side == 0 ? "ui_value_arrow_left" : "ui_value_arrow_right") + (yes ? "_hover" : "");
    if (yes)
      tweens.LocalMoveX(a, side == 0 ? rest - ARROWREACH : rest + ARROWREACH, 0.18f)
          .SetEase(engine::Ease::OutQuad)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetClock(engine::Clock::Real);
  }
}

// Steps the current row's value and slides the old picture out as the new one comes in. NEXT has
// no bound row, and without GameData no row has one, so those calls end before anything moves.
void BattleSettings::ChangeValue(bool left) {
  GameData* gd = GameData::instance;
  MenuItem& item = menu.items[static_cast<size_t>(currentSetting)];
  if (!gd || !item.row.bound()) return;
  Play(&SoundManager::sfxHover);
  menu.isSliding = true;
  Invoke("StopSliding", menu.valueTime, [this] { StopSliding(); }, engine::Clock::Real);
  auto& values = currentSetting == PLAYER ? playerValues : roundValues;
  auto& tweens = gameObject().runtime().tweens();
  // The pictures are indexed from the row's minimum: 2 rounds with a minimum of 1 is index 1. This
  // must be read before Change, which overwrites the value.
  int v = *item.row.value - item.row.min;
  if (engine::GameObject* old = values[static_cast<size_t>(v)].get()) {
    tweens.Kill(old);
    tweens.LocalMoveX(old, left ? SLIDE : -SLIDE, 0.2f).SetClock(engine::Clock::Real);
    tweens.Fade(old, 0, 0.2f).SetClock(engine::Clock::Real);
  }
  item.row.Change(left ? -1 : 1);
  int now = *item.row.value - item.row.min;
  if (engine::GameObject* next = values[static_cast<size_t>(now)].get()) {
    tweens.Kill(next);
    // Going left, the old value leaves to +180 and the new one starts at -180, so both travel the
    // same way. Killing its tweens first stops an unfinished exit from pulling it back out.
    next->transform().localPosition.x = left ? -SLIDE : SLIDE;
    tweens.LocalMoveX(next, 0, 0.2f).SetClock(engine::Clock::Real);
    tweens.Fade(next, 1, 0.2f).SetClock(engine::Clock::Real);
  }
}

void BattleSettings::Confirm() {
  if (currentSetting != PROCEED) return;
  Play(&SoundManager::sfxConfirm);
  isActive = false;
  // Has to run in the frame of the press, since Confirmer looks for a button that went down this
  // frame; a tap finds none and passes null.
  InitTeam();
  // Through team select, so that people on every connected controller can
  // take their sides; whoever confirmed here is already on purple there.
  Close("TeamSelect", 0.2f);
}

void BattleSettings::Back() {
  Play(&SoundManager::sfxBack);
  isActive = false;
  Close("MainMenu", 0.2f);
}

void BattleSettings::InitTeam() {
  GameData* gd = GameData::instance;
  if (!gd) return;
  maxPlayers = setup::TeamSizes(gd->versusType);
  setup::LeadAgainstBots(Confirmer(*gd), maxPlayers);
}

void BattleSettings::HideTexts() {
  for (auto* list : {&settings, &arrows, &playerValues, &roundValues})
    for (auto& o : *list)
      if (o) o->SetActive(false);
  if (rowHighlight) rowHighlight->SetActive(false);
}

// Sets the values up from GameData. Match types index from 0 and rounds from 1, so maxScore 2 puts
// roundValues[1] in the slot. The others are switched on at alpha 0 rather than left inactive,
// because ChangeValue moves and fades them but doesn't activate them.
void BattleSettings::ShowTexts() {
  GameData* gd = GameData::instance;
  int versus = gd ? gd->versusType : 0;
  int rounds = gd ? gd->maxScore : 2;
  for (auto* list : {&settings, &arrows}) 
    for (auto& o : *list) setup::FadeIn(o.get(), 0.4f, 0);
  // Only the chosen values show; the others wait out of their slot, unseen.
  for (size_t i = 0; i < playerValues.size(); ++i) {
    engine::GameObject* o = playerValues[i].get();
    o->transform().localPosition.x = static_cast<int>(i) == versus ? 0 : SLIDE;
    if (static_cast<int>(i) == versus) setup::FadeIn(o, 0.4f, 0);
    else { o->SetActive(true); setup::SetAlpha(o, 0); }
  }
  for (size_t i = 0; i < roundValues.size(); ++i) {
    engine::GameObject* o = roundValues[i].get();
    o->transform().localPosition.x = static_cast<int>(i) == rounds - 1 ? 0 : SLIDE;
    if (static_cast<int>(i) == rounds - 1) setup::FadeIn(o, 0.4f, 0);
    else { o->SetActive(true); setup::SetAlpha(o, 0); }
  }
}

// A touch on a row's arrows changes that row's value and leaves the
// highlight where it was, so the row that is lit is still the one that
// up, down and confirm act on.
void BattleSettings::ChangeRowValue(int row, bool left) {
  if (!isActive || isSliding()) return;
  int lit = currentSetting;
  // ChangeValue works on currentSetting, so the tapped row is lent to it for the call and the lit
  // row is put back after.
  currentSetting = row;
  ChangeValue(left);
  currentSetting = lit;
}

void BattleSettings::OnChangeModeClick(bool direction) { ChangeRowValue(PLAYER, direction); }

void BattleSettings::OnChangeRoundClick(bool direction) { ChangeRowValue(ROUND, direction); }

void BattleSettings::OnBackClick() {
  if (!isActive) return;
  Back();
}

void BattleSettings::OnConfirmClick() {
  if (!isActive) return;
  if (currentSetting != PROCEED) {
    HighlightCurrentSetting(false);
    currentSetting = PROCEED;
    // Set by hand instead of through HoverSetting, so the move sound does not play on top of the
    // confirm sound.
    menu.index = PROCEED;
    HighlightCurrentSetting(true);
  }
  Confirm();
}

// Fills the vectors in row order, since the screen finds its widgets by index: settings by row,
// arrows by 2 * row + side. Texts come from TextData, entries 0 to 2 for the rows and 3 for the
// heading, with English fallbacks.
void BuildBattleSettings(engine::Runtime& rt) {
  engine::GameObject* canvas = setup::BuildCanvas(rt, true);
  const std::vector<std::string> none;
  const std::vector<std::string>& text = TextData::instance ? TextData::instance->data.battlesetting : none;
  setup::Heading(canvas, setup::Entry(text, 3, "BATTLE SETTINGS"));
  engine::GameObject* box = &ui::Image("Box", canvas, {0, -20}, {1240, 660}, "setup_box").gameObject();
  engine::GameObject* highlight = &ui::Image("RowHighlight", box, {0, kRowY[0]}, {1180, 88}, "options_row_highlight").gameObject();

  auto& screen = canvas->AddComponent<BattleSettings>();
  screen.box = box;
  screen.rowHighlight = highlight;
  GameData* gd = GameData::instance;
  const std::vector<std::string> fallback = {"MATCH TYPE", "ROUNDS TO WIN", "NEXT"};
  for (int row = 0; row < 3; ++row) {
    engine::GameObject* rowObj = ui::Object("Row" + std::to_string(row), box, {0, kRowY[row]}, {1180, 120});
    engine::GameObject* label;
    if (row == BattleSettings::PROCEED) {
      engine::GameObject* plate = &ui::Image("Proceed", rowObj, {0, 0}, {560, 112}, "setup_proceed_0").gameObject();
      screen.proceedPlate = plate;
      label = &setup::Label("Label", plate, {0, 4}, {500, 100}, setup::Entry(text, 2, fallback[2]), 56).gameObject();
      screen.taps.Add(plate, {280, 56}, [&screen] { screen.OnConfirmClick(); });
    } else {
      label = &setup::Label("Label", rowObj, {-290, 0}, {560, 100}, setup::Entry(text, static_cast<size_t>(row), fallback[static_cast<size_t>(row)]), 50).gameObject();
      for (int side = 0; side < 2; ++side) {
        float x = kValueX + (side == 0 ? -kArrowGap : kArrowGap);
        engine::GameObject* arrow =
            &ui::Image(side == 0 ? "ArrowLeft" : "ArrowRight", rowObj, {x, 0}, {60, 60},
                       side == 0 ? "ui_value_arrow_left" : "ui_value_arrow_right")
                 .gameObject();
        screen.arrows.emplace_back(arrow);
        bool left = side == 0;
        if (row == BattleSettings::PLAYER)
          screen.taps.Add(arrow, {50, 50}, [&screen, left] { screen.OnChangeModeClick(left); });
        else
          screen.taps.Add(arrow, {50, 50}, [&screen, left] { screen.OnChangeRoundClick(left); });
      }
      engine::GameObject* slot = ui::Object("Slot", rowObj, {kValueX, 0}, {360, 140});
      if (row == BattleSettings::PLAYER)
        for (int k = 0; k < 4; ++k)
          screen.playerValues.emplace_back(
              &ui::Image("Versus" + std::to_string(k), slot, {0, 0}, {340, 140}, "setup_versus_" + std::to_string(k))
                   .gameObject());
      else
        for (int k = 1; k <= BattleSettings::ROUNDCOUNT; ++k)
          screen.roundValues.emplace_back(
              &setup::Label("Rounds" + std::to_string(k), slot, {0, 0}, {200, 120}, std::to_string(k), 84).gameObject());
    }
    screen.settings.emplace_back(label);
    int r = row;
    screen.taps.Add(label, {260, 50}, [&screen, r] {
      if (screen.isActive && screen.currentSetting != r) screen.HoverSetting(r);
    });
    MenuItem& item = screen.menu.Add(label);
    // The ranges must match the pictures built above: 0 to 3 for the four match types, 1 to
    // ROUNDCOUNT for the rounds. ChangeValue subtracts the minimum and uses the result as an
    // unchecked index. The rows point into GameData, so a change needs no copying back.
    if (gd && row == BattleSettings::PLAYER) item.row = ValueRow(&gd->versusType, 0, 3, 1, true);
    if (gd && row == BattleSettings::ROUND) item.row = ValueRow(&gd->maxScore, 1, BattleSettings::ROUNDCOUNT, 1, true);
  }
  setup::HintRibbon(canvas, screen.taps, [&screen] { screen.OnConfirmClick(); }, [&screen] { screen.OnBackClick(); },
                    true);
}

}  // namespace tumbleberry
