/*
 * Each frame the canvas's menu state is turned into the veil, RESUME item, item looks and arrow,
 * and then a tap is passed back to the canvas as a confirm. The choice itself stays in the
 * canvas's menu.
 */
#include "presentation/hud/MenuLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "match/Gameplay.h"
#include "presentation/hud/GameCanvas.h"
#include "ui/WindowToCanvas.h"

namespace tumbleberry {
namespace {

constexpr float kArrowGap = 330;
constexpr float kArrowBob = 12;
constexpr float kArrowSpeed = 8;

}  // namespace

int MenuLook::ItemAt(engine::Vec2 at) const {
  GameCanvas* cv = canvas.get();
  return cv ? cv->menu.ItemAt(at) : -1;
}

void MenuLook::Update() {
  GameCanvas* cv = canvas.get();
  if (!cv) return;
  bool up = cv->endMenuActive;
  if (engine::GameObject* d = dim.get()) d->SetActive(up);
  // Only a pause can be resumed, once its items are up.
  Gameplay* g = cv->game.get();
  // The REMATCH item being active stands for the whole set being up.
  bool itemsUp = cv->endMenus[GameCanvas::REMATCH] && cv->endMenus[GameCanvas::REMATCH].get()->activeSelf();
  if (engine::GameObject* r = cv->resumeMenu.get()) r->SetActive(up && itemsUp && g && !g->isGameOver);
  cv->menu.ApplyLooks();
  const MenuItem* chosen = cv->menu.current();
  engine::GameObject* current = chosen ? chosen->object.get() : nullptr;
  // A chosen item that is hidden gets no arrow.
  if (current && !current->activeSelf()) current = nullptr;
  if (engine::GameObject* a = arrow.get()) {
    a->SetActive(up && current);
    if (up && current) {
      float side = rightToLeft ? 1.f : -1.f;
      // Unscaled time keeps the arrow moving when game time is slowed or stopped. The gap swings
      // between 318 and 342.
      float bob = kArrowBob * std::sin(engine::Time::unscaledTime() * kArrowSpeed);
      engine::Vec3 at = current->transform().localPosition;
      a->transform().localPosition = {at.x + side * (kArrowGap - bob), at.y, 0};
      // The arrow art points right; from the right-hand side it must point left.
      a->transform().localScale = {-side, 1, 1};
    }
  }
  if (!up) return;
  int item = cv->menu.TappedItem(WindowToCanvas);
  // -1 means no item was tapped.
  if (item >= 0) cv->OnConfirmClick(item);
}

}  // namespace tumbleberry
