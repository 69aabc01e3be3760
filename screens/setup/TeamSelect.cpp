/*
 * Moves controllers between a centre column and two teams, and writes the result into GameData.
 * Start builds icons, then arrows, then slots, because the arrows and tap targets read the icon
 * lists; a lead is seated after that. Each active frame handles a change of controllers first,
 * then taps, then stick moves, then confirm and back. Taps and sticks both end in ChangeTeam,
 * which keeps the player lists, each controller's teamId and the sliding icons in step. A teamId
 * of 1 means list 0 (purple), -1 means list 1 (yellow) and 0 means the centre.
 */
#include "screens/setup/TeamSelect.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "data/Constant.h"
#include "data/GameData.h"
#include "engine/core/Runtime.h"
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

// Just outside the centre column, whose own marks say which side is which.
constexpr float kArrowX = 215;
// -40 * 32 = -1280. A slot 420 wide placed there ends at -1070, left of the -960 edge of the
// 1920-wide icon area.
constexpr float kOut = -40 * TeamSelect::UNIT;

// Both arrows of controller i share this id, so their fades can be cancelled together while their
// endless sideways move keeps running.
std::string ArrowFadeId(size_t i) { return "TeamArrowFadeIn" + std::to_string(i); }

// The person battle settings put on purple, when this screen follows it and
// that controller is still connected.
Controller* LeadFromBattleSettings(const GameData& gd) {
  // After any other scene the player lists are not taken as a choice made for this screen.
  if (gd.prevLoadedScene != "BattleSettings") return nullptr;
  for (const auto& ref : gd.players[0]) {
    Controller* c = ref.get();
    if (!c || c->id == Controller::BOT) continue;
    for (const auto& con : gd.controllers)
      if (con.get() == c) return c;
  }
  return nullptr;
}

// Takes a pointer to member, so the clip is looked up after the null check and callers need not
// test the instance themselves.
void Play(const std::string SoundManager::*clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(SoundManager::instance->*clip);
}

// Slot y (units) per versus type and slot; a slot not shown waits out of view.
struct SlotPlace {
  bool shown;
  float y;
};
// The row is the versus type, the column the slot index from SlotIndex. Row 2 shows slots 0, 1 and
// 3: one purple place and two yellow. A lone place sits at 2, midway between the 4 and 0 of a
// pair. The shown slots must agree with setup::TeamSizes, because ChangeTeam takes the limit from
// there and the position from here.
constexpr SlotPlace kSlots[4][4] = {
    {{true, 2}, {true, 2}, {false, 0}, {false, 0}},
    {{true, 4}, {true, 4}, {true, 0}, {true, 0}},
    {{true, 2}, {true, 4}, {false, 0}, {true, 0}},
    {{true, 4}, {true, 2}, {true, 0}, {false, 0}},
};

}  // namespace

void TeamSelect::Awake() {
  Screen::Awake();
  activateDelay = 1.8f;
}

void TeamSelect::Start() {
  GameData* gd = GameData::instance;
  // The icons are about to be built from the current controllers, so an older change notice would
  // just cause a needless rebuild.
  if (gd) gd->controllerUpdate = false;
  if (SoundManager::instance) SoundManager::instance->PlayBgm(SoundManager::instance->bgmMenu, false);
  Screen::Start();
  // Must come before InitTeam, which empties the player lists searched here.
  Controller* lead = gd ? LeadFromBattleSettings(*gd) : nullptr;
  InitIconControl();
  InitArrows();
  InitTeam();
  // One person alone then confirms once more; others join beside them.
  if (lead)
    for (size_t i = 0; i < gd->controllers.size(); ++i)
      if (gd->controllers[i].get() == lead) StartOnPurple(i);
  auto& tweens = gameObject().runtime().tweens();
  // The object's present x is its resting place: it is read first, the object is put at fromX, and
  // the tween brings it back. During the delay it therefore waits at fromX.
  auto flyIn = [&tweens](engine::ObjectRef& o, float fromX, float duration, engine::Ease ease, float delay) {
    engine::GameObject* g = o.get();
    if (!g) return;
    float x = g->transform().localPosition.x;
    g->transform().localPosition.x = fromX;
    tweens.LocalMoveX(g, x, duration).SetEase(ease).SetDelay(delay).SetClock(engine::Clock::Real);
  };
  // From wholly off screen: the bars are half a screen wide.
  for (size_t side = 0; side < 2; ++side) {
    float sign = side == 0 ? -1.f : 1.f;
    flyIn(blackLines[side], sign * 2240, 0.4f, engine::Ease::OutQuad, 1);
    flyIn(textTeam[side], sign * 1920, 0.8f, engine::Ease::OutQuad, 1);
    flyIn(textColor[side], sign * 1920, 1.2f, engine::Ease::OutExpo, 1.1f);
  }
}

void TeamSelect::InitIconControl() {
  GameData* gd = GameData::instance;
  size_t n = gd ? gd->controllers.size() : 0;
  // Sized to the controllers and cleared, so a slide cut short by a rebuild cannot leave a
  // controller locked.
  isSliding.assign(n, false);
  auto& tweens = gameObject().runtime().tweens();
  for (size_t i = 0; i < n; ++i) {
    Controller* c = gd->controllers[i].get();
    // An empty controller entry still gets an icon, with look 6, so that index i means the same
    // controller in iconControl, iconPos, arrows and isSliding.
    int look = c ? std::clamp(c->id, 0, 5) : 6;
    if (c) c->teamId = 0;
    // Centres the column on 2 units, which is y 64. Three controllers give (4 + 2 - 4i) * 32, so
    // 192, 64 and -64 from top to bottom.
    engine::Vec2 at{0, (iconDist * (static_cast<float>(n) - 1) * 0.5f + 2 - iconDist * static_cast<float>(i)) * UNIT};
    engine::GameObject* icon =
        &ui::Image("Icon" + std::to_string(i), iconParent.get(), at, {200, 130}, "controller_icon_" + std::to_string(look))
             .gameObject();
    iconControl.emplace_back(icon);
    iconPos.push_back(at);
    setup::SetAlpha(icon, 0);
    tweens.Fade(icon, 1, 0.4f).SetDelay(1 + 0.15f * static_cast<float>(i)).SetClock(engine::Clock::Real);
  }
}

void TeamSelect::InitArrows() {
  auto& tweens = gameObject().runtime().tweens();
  for (size_t i = 0; i < iconControl.size(); ++i) {
    for (int side = 0; side < 2; ++side) {
      float x = side == 0 ? -kArrowX : kArrowX;
      engine::GameObject* a =
          &ui::Image("Arrow" + std::to_string(2 * i + side), iconParent.get(), {x, iconPos[i].y}, {60, 60}, "ui_arrow")
               .gameObject();
      // The art points right; the left arrow is the mirrored one.
      if (side == 0) a->transform().localScale.x = -1;
      // Loops without end between the resting x and 12 pixels further out, so the left arrow
      // swings from -215 to -227. It stops when the arrow's tweens are killed.
      tweens.LocalMoveX(a, side == 0 ? x - ARROWREACH : x + ARROWREACH, 0.18f)
          .SetEase(engine::Ease::OutQuad)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetClock(engine::Clock::Real);
      setup::SetAlpha(a, 0);
      tweens.Fade(a, 1, 0.4f)
          .SetDelay(1 + 0.2f * static_cast<float>(i))
          .SetClock(engine::Clock::Real)
          .SetId(ArrowFadeId(i));
      arrows.emplace_back(a);
    }
  }
  BuildIconTaps();
}

void TeamSelect::BuildIconTaps() {
  // Clearing also drops the Confirm and Back targets, which is why they are added again below.
  // After a rebuild the old entries would point at destroyed icons.
  taps.Clear();
  for (size_t i = 0; i < iconControl.size(); ++i) {
    int idx = static_cast<int>(i);
    taps.Add(iconControl[i], {100, 65}, [this, idx] { OnIconClick(idx, 0); });
    // The left arrow asks for team 1 (purple), the right one for -1 (yellow), and the icon itself
    // for 0.
    taps.Add(arrows[2 * i], {40, 40}, [this, idx] { OnIconClick(idx, 1); });
    taps.Add(arrows[2 * i + 1], {40, 40}, [this, idx] { OnIconClick(idx, -1); });
  }
  for (const char* name : {"Confirm", "Back"}) {
    engine::GameObject* ribbon = gameObject().transform().Find("BlackRibbon");
    engine::GameObject* hint = ribbon ? ribbon->transform().Find(name) : nullptr;
    if (!hint) continue;
    bool confirm = std::string(name) == "Confirm";
    taps.Add(hint, {170, 40}, [this, confirm] { confirm ? OnConfirmClick() : OnBackClick(); });
  }
}

void TeamSelect::InitTeam() {
  GameData* gd = GameData::instance;
  // Clamped because the type is used as a row of kSlots, which has four.
  int type = gd ? std::clamp(gd->versusType, 0, 3) : 0;
  maxPlayers = setup::TeamSizes(type);
  auto& tweens = gameObject().runtime().tweens();
  for (size_t s = 0; s < textCom.size(); ++s) {
    engine::GameObject* slot = textCom[s].get();
    if (!slot) continue;
    const SlotPlace& place = kSlots[type][s];
    float x = place.shown ? (s % 2 == 0 ? -SLOTX : SLOTX) : kOut;
    slot->transform().localPosition = {x, place.y * UNIT, 0};
    // The slots outlive a rebuild, so a fade left from the previous run is stopped before a new
    // one starts.
    tweens.Kill(slot);
    setup::SetAlpha(slot, 0);
    setup::Fade(slot, 1, 0.4f, s < 2 ? 1.15f : 1.3f);
  }
  // Goes together with InitIconControl setting each teamId to 0: a controller in the centre must
  // be in neither list.
  if (gd) gd->players = {};
}

// Seats the controller directly instead of through ChangeTeam, so there is no sound, slide or
// sliding flag. It needs no size check because InitTeam has just emptied the lists and each team
// has at least one place. Called before InitTeam, its work would be undone.
void TeamSelect::StartOnPurple(size_t i) {
  GameData* gd = GameData::instance;
  Controller* c = gd && i < gd->controllers.size() ? gd->controllers[i].get() : nullptr;
  engine::GameObject* slot = textCom.empty() ? nullptr : textCom[static_cast<size_t>(SlotIndex(1, 0))].get();
  if (!c || !slot || i >= iconControl.size()) return;
  gd->players[0].emplace_back(c);
  c->teamId = 1;
  auto& tweens = gameObject().runtime().tweens();
  // Its slot text and arrows stay hidden instead of fading in; the icon
  // fades in where it sits.
  tweens.Kill(slot);
  setup::SetAlpha(slot, 0);
  tweens.Kill(ArrowFadeId(i));
  // Slot and icon positions are interchangeable because the icons' parent sits at the canvas
  // centre, the origin the slots are placed from.
  iconControl[i]->transform().localPosition = slot->transform().localPosition;
}

void TeamSelect::Update() {
  if (!isActive) return;
  GameData* gd = GameData::instance;
  if (!gd) return;
  // The per-controller lists are indexed like gd->controllers, so they are rebuilt before any
  // input is read through them. While the screen is inactive the flag stays set and is handled on
  // the first active frame.
  if (gd->controllerUpdate) {
    gd->controllerUpdate = false;
    ResetIcons();
    return;
  }
  // A tap uses up the frame: its handler may have moved an icon or closed the screen, and stick or
  // button input must not act on top of that.
  if (taps.Update()) return;
  for (size_t i = 0; i < gd->controllers.size() && i < isSliding.size(); ++i) {
    Controller* c = gd->controllers[i].get();
    if (!c || isSliding[i]) continue;
    int hor = c->GetAxisRaw(Controller::HORIZONTAL);
    // Left adds 1: yellow (-1) goes to the centre (0), then to purple (1). ChangeTeam refuses a
    // step beyond either end. A held stick moves on again once the slide has finished.
    if (hor == Controller::LEFT) ChangeTeam(static_cast<int>(i), c->teamId + 1);
    else if (hor == Controller::RIGHT) ChangeTeam(static_cast<int>(i), c->teamId - 1);
  }
  MenuInput in = MenuInput::FromControllers();
  if (in.confirm) Confirm();
  else if (in.back || in.escape) Back();
}

// Moves one controller between the centre and a team. Callers must not ask for a jump from one
// team straight to the other: joining adds to the new list without removing from the old. Update
// keeps to this by stepping one at a time, OnIconClick by sending a seated controller to the
// centre first.
void TeamSelect::ChangeTeam(int controllerIdx, int teamId) {
  GameData* gd = GameData::instance;
  if (!gd || teamId < -1 || teamId > 1) return;
  if (controllerIdx < 0 || controllerIdx >= static_cast<int>(gd->controllers.size()) ||
      controllerIdx >= static_cast<int>(iconControl.size()))
    return;
  Controller* c = gd->controllers[static_cast<size_t>(controllerIdx)].get();
  if (!c) return;
  size_t t = teamId == 1 ? 0 : 1;
  // A full team refuses the move before any sound, flag or list has changed.
  if (teamId != 0 && static_cast<int>(gd->players[t].size()) >= maxPlayers[t]) return;
  Play(&SoundManager::sfxHover);
  isSliding[static_cast<size_t>(controllerIdx)] = true;
  auto& tweens = gameObject().runtime().tweens();
  engine::GameObject* left = arrows[2 * static_cast<size_t>(controllerIdx)].get();
  engine::GameObject* right = arrows[2 * static_cast<size_t>(controllerIdx) + 1].get();
  engine::Vec2 target;
  if (teamId != 0) {
    gd->players[t].emplace_back(c);
    // The size after adding is the new place. The second player on yellow gets place 2 with t 1,
    // so SlotIndex gives 2 * 1 + 1 = 3.
    int place = static_cast<int>(gd->players[t].size());
    engine::GameObject* slot = textCom[static_cast<size_t>(SlotIndex(place, static_cast<int>(t)))].get();
    setup::SetAlpha(slot, 0);
    setup::SetAlpha(left, 0);
    setup::SetAlpha(right, 0);
    target = {slot->transform().localPosition.x, slot->transform().localPosition.y};
  } else {
    size_t old = c->teamId == 1 ? 0 : 1;
    auto& list = gd->players[old];
    // Counted before the removal, because the list closes up and the last occupied slot is the one
    // that falls free. If the first of two purple players leaves, slot 2 shows its text again
    // while the other icon moves to slot 0.
    int before = static_cast<int>(list.size());
    list.erase(std::remove_if(list.begin(), list.end(), [c](const engine::Ref<Controller>& r) { return r.get() == c; }),
               list.end());
    setup::SetAlpha(textCom[static_cast<size_t>(SlotIndex(before, static_cast<int>(old)))].get(), 1);
    // A fade of zero length after a delay simply shows the arrows late, just before the icon's 0.2
    // s slide ends.
    for (engine::GameObject* a : {left, right})
      tweens.Fade(a, 1, 0).SetDelay(0.18f).SetClock(engine::Clock::Real);
    // The one left in the team moves up into its first place.
    if (list.size() == 1) {
      auto it = std::find_if(gd->controllers.begin(), gd->controllers.end(),
                             [&](const engine::Ref<Controller>& r) { return r.get() == list[0].get(); });
      size_t k = static_cast<size_t>(it - gd->controllers.begin());
      engine::GameObject* first = textCom[static_cast<size_t>(SlotIndex(1, static_cast<int>(old)))].get();
      if (k < iconControl.size() && first)
        tweens.LocalMove(iconControl[k].get(), first->transform().localPosition, 0.1f)
            .SetEase(engine::Ease::OutQuad)
            .SetClock(engine::Clock::Real);
    }
    target = iconPos[static_cast<size_t>(controllerIdx)];
  }
  // Written after the branches, since leaving a team reads the old teamId to find the list to
  // remove from.
  c->teamId = teamId;
  engine::GameObject* icon = iconControl[static_cast<size_t>(controllerIdx)].get();
  // Until this completes, isSliding makes both the stick and taps skip this controller, so a move
  // cannot start from a half-finished one.
  tweens.LocalMove(icon, {target.x, target.y, 0}, 0.2f)
      .SetEase(engine::Ease::OutQuad)
      .SetClock(engine::Clock::Real)
      .OnComplete([this, controllerIdx] { StopSliding(controllerIdx); });
}

void TeamSelect::StopSliding(int idx) {
  // The index arrives through a delayed callback, so it is checked against the list as it is now.
  if (idx >= 0 && idx < static_cast<int>(isSliding.size())) isSliding[static_cast<size_t>(idx)] = false;
}

void TeamSelect::Confirm() {
  Play(&SoundManager::sfxConfirm);
  // Stops Update from reading input again while the screen closes.
  isActive = false;
  // Controllers still in the centre are in neither list, so bots take the open places and
  // NumberHumans passes those people over.
  setup::FillWithBots(maxPlayers);
  setup::NumberHumans(maxPlayers);
  Close("StageSelect", 0.2f);
}

void TeamSelect::Back() {
  Play(&SoundManager::sfxBack);
  isActive = false;
  Close(Constant::EXPOMODE || Constant::DEMOMODE ? "Title" : "BattleSettings", 0.2f);
}

// Rebuilds everything that depends on the number of controllers. All choices are lost: every
// controller returns to the centre and both lists are emptied. The lead from battle settings is
// not seated again, as that happens in Start alone.
void TeamSelect::ResetIcons() {
  isActive = false;
  auto& rt = gameObject().runtime();
  for (auto* list : {&iconControl, &arrows})
    for (auto& o : *list)
      if (engine::GameObject* g = o.get()) {
        // The arrows' move never ends by itself, so the tweens are stopped before their object
        // goes.
        rt.tweens().Kill(g);
        rt.Destroy(g);
      }
  // The Init methods append to these lists, so leftovers would shift every index.
  iconControl.clear();
  iconPos.clear();
  arrows.clear();
  InitIconControl();
  InitArrows();
  InitTeam();
  // Input stays off for the same 1.8 s as when the screen first opens, while the new icons and
  // slots fade in.
  Invoke("Activate", 1.8f, [this] { Activate(); }, engine::Clock::Real);
}

void TeamSelect::OnConfirmClick() {
  if (isActive) Confirm();
}

void TeamSelect::OnBackClick() {
  if (isActive) Back();
}

void TeamSelect::OnIconClick(int idx, int towardTeam) {
  GameData* gd = GameData::instance;
  if (!isActive || !gd || idx < 0 || idx >= static_cast<int>(isSliding.size()) || isSliding[static_cast<size_t>(idx)])
    return;
  Controller* c = gd->controllers[static_cast<size_t>(idx)].get();
  if (!c) return;
  // On a team a tap brings it back; in the centre the arrow says which way.
  if (c->teamId != 0) ChangeTeam(idx, 0);
  else if (towardTeam != 0) ChangeTeam(idx, towardTeam);
}

void BuildTeamSelect(engine::Runtime& rt) {
  engine::GameObject* canvas = setup::BuildCanvas(rt, true);
  TextData* td = TextData::instance;
  const std::vector<std::string> none;
  // The reference needs a named empty list to bind to when no text data is loaded; the English
  // fallbacks passed below then serve as labels.
  const std::vector<std::string>& team = td ? td->data.team : none;
  auto& screen = canvas->AddComponent<TeamSelect>();
  const char* side[2] = {"purple", "yellow"};
  const char* fallback[2] = {"PURPLE", "YELLOW"};
  for (int s = 0; s < 2; ++s) {
    float x = s == 0 ? -TeamSelect::SLOTX : TeamSelect::SLOTX;
    // Start indexes the bar, header and colour lists by side, so each must receive its purple
    // entry first and its yellow entry second.
    screen.blackLines.emplace_back(&ui::Image("BlackLine" + std::to_string(s), canvas, {s == 0 ? -480.f : 480.f, 300},
                                              {960, 60}, "ui_black_line")
                                        .gameObject());
    engine::GameObject* header =
        &ui::Image("Header" + std::to_string(s), canvas, {x, 300}, {560, 120}, std::string("team_header_") + side[s])
             .gameObject();
    setup::Label("Team", header, {0, 30}, {440, 50}, setup::Entry(team, 0, "TEAM"), 32);
    screen.textTeam.emplace_back(header);
    screen.textColor.emplace_back(
        &setup::Label("Color" + std::to_string(s), canvas, {x, 286}, {480, 80}, setup::Entry(team, static_cast<size_t>(s) + 1, fallback[s]), 62)
             .gameObject());
  }
  ui::Image("Column", canvas, {0, 40}, {360, 900}, "team_column");
  for (int s = 0; s < 4; ++s) {
    // Created in SlotIndex order, with s % 2 as the team, so textCom can be indexed directly. The
    // position is a placeholder until InitTeam sets it for the versus type.
    engine::GameObject* slot =
        &ui::Image("Slot" + std::to_string(s), canvas, {0, 0}, {420, 120}, std::string("team_slot_") + side[s % 2])
             .gameObject();
    setup::LatinLabel("Text", slot, {0, 0}, {380, 100}, "COM", 54).color = {0.85f, 0.8f, 0.95f, 1};
    screen.textCom.emplace_back(slot);
  }
  screen.iconParent = ui::Object("Icons", canvas, {0, 0}, {1920, 1080});
  setup::HintRibbon(canvas, screen.taps, {}, {}, true);
}

}  // namespace tumbleberry
