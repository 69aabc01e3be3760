/*
 * Each frame Update compares the match and canvas state with what the HUD last showed and changes
 * what differs. Fighter counts and portrait ids are remembered per side, so layout and portraits
 * are redone only when they change. Without a canvas nothing is updated; a missing game skips only
 * the bar layout.
 */
#include "presentation/hud/HudLook.h"

#include <algorithm>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "match/Gameplay.h"
#include "presentation/ArtNames.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/RageBar.h"

namespace tumbleberry {
namespace {

// Panel units: the bar holders' centres and scales for one and two fighters.
struct SlotPlace {
  float x, scale;
};
constexpr float kSlotY = -38.f / HudLook::SCALE;
// Canvas pixels divided by SCALE: 288 / 4.5 puts a lone bar at x = 64, 244 / 4.5 the first of two
// at about 54.2.
constexpr SlotPlace kOne = {288.f / HudLook::SCALE, 1.f};
constexpr SlotPlace kTwo[2] = {{244.f / HudLook::SCALE, 0.68f}, {444.f / HudLook::SCALE, 0.68f}};
// Portraits: one fills the slot; two share it, one up-left and one down-right.
constexpr float kPortraitX = 91.f / HudLook::SCALE;
constexpr float kPortraitY = -19.f / HudLook::SCALE;
constexpr float kPortraitOne = 100.f / HudLook::SCALE;
constexpr float kPortraitTwo = 70.f / HudLook::SCALE;
constexpr float kPortraitShift = 17.f / HudLook::SCALE;

}  // namespace

void HudLook::LayOut(int side, int fighters) {
  laidOut_[static_cast<size_t>(side)] = fighters;
  for (int k = 0; k < 2; ++k) {
    engine::GameObject* slot = rageSlots[static_cast<size_t>(side)][static_cast<size_t>(k)].get();
    if (!slot) continue;
    slot->SetActive(k < fighters);
    // With one fighter both slots get the single place, but the second is inactive.
    SlotPlace p = fighters == 1 ? kOne : kTwo[k];
    slot->transform().localPosition = {p.x, kSlotY, 0};
    // The holder is scaled inside a panel that is itself mirrored for the yellow side.
    slot->transform().localScale = {p.scale, p.scale, 1};
  }
}

// Ids past the second are remembered for the comparison but not drawn.
void HudLook::ShowPortraits(int side, const std::vector<int>& ids) {
  shownAvatars_[static_cast<size_t>(side)] = ids;
  int n = static_cast<int>(ids.size());
  for (int k = 0; k < 2; ++k) {
    engine::Image* img = portraits[static_cast<size_t>(side)][static_cast<size_t>(k)].get();
    if (!img) continue;
    engine::GameObject& o = img->gameObject();
    o.SetActive(k < n);
    if (k >= n) continue;
    img->sprite = art::Portrait(ids[static_cast<size_t>(k)], side);
    float size = n == 1 ? kPortraitOne : kPortraitTwo;
    // The shift is added to x and subtracted from y, so in pixels the first of two sits at (74,
    // -2) and the second at (108, -36).
    float shift = n == 1 ? 0 : (k == 0 ? -kPortraitShift : kPortraitShift);
    o.transform().localPosition = {kPortraitX + shift, kPortraitY - shift, 0};
    o.transform().localScale = {size / kPortraitOne, size / kPortraitOne, 1};
  }
}

void HudLook::Update() {
  GameCanvas* cv = canvas.get();
  if (!cv) return;
  if (Gameplay* g = game.get()) {
    for (int s = 0; s < 2; ++s) {
      int n = std::min(2, static_cast<int>(g->teams[static_cast<size_t>(s)].players.size()));
      // The remembered count starts at -1, so the first pass lays out even a side with 0 fighters.
      if (n != laidOut_[static_cast<size_t>(s)]) LayOut(s, n);
    }
  }
  for (int s = 0; s < 2; ++s)
    if (cv->avatarIds[static_cast<size_t>(s)] != shownAvatars_[static_cast<size_t>(s)])
      ShowPortraits(s, cv->avatarIds[static_cast<size_t>(s)]);
  if (engine::GameObject* line = bonusLine.get(); line && line->activeSelf() != cv->isBonusDisplay)
    line->SetActive(cv->isBonusDisplay);
  for (auto& ref : cv->rageBars) {
    RageBar* bar = ref.get();
    if (!bar) continue;
    auto* img = bar->gameObject().GetComponent<engine::Image>();
    // An empty name means the bar has chosen no picture yet, so the image keeps its own.
    if (img && !bar->sprite.empty() && img->sprite != bar->sprite) img->sprite = bar->sprite;
  }
  if (engine::Text* t = cv->textTimer.get()) {
    // Exactly 10 seconds already warns; an empty timer text keeps the normal colour.
    bool warn = !cv->timerText().empty() && cv->timerSeconds() <= WARNTIME;
    t->color = warn ? WARNCOLOR : TIMERCOLOR;
  }
}

}  // namespace tumbleberry
