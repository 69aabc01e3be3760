#include "presentation/hud/MenuLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "match/Gameplay.h"
#include "presentation/hud/GameCanvas.h"
#include "presentation/hud/TouchControls.h"

namespace tumbleberry {
namespace {

constexpr float kArrowGap = 330;
constexpr float kArrowBob = 12;
constexpr float kArrowSpeed = 8;

}  // namespace

int MenuLook::ItemAt(engine::Vec2 at) const {
  GameCanvas* cv = canvas.get();
  if (!cv) return -1;
  auto under = [at](engine::GameObject* item) {
    if (!item || !item->activeInHierarchy()) return false;
    engine::Vec3 p = item->transform().localPosition;
    return std::abs(at.x - p.x) <= ITEMREACH.x && std::abs(at.y - p.y) <= ITEMREACH.y;
  };
  for (int i = 0; i < static_cast<int>(cv->endMenus.size()); ++i)
    if (under(cv->endMenus[static_cast<size_t>(i)].get())) return i;
  return under(resume.get()) ? GameCanvas::RESUME : -1;
}

void MenuLook::Update() {
  GameCanvas* cv = canvas.get();
  if (!cv) return;
  bool up = cv->endMenuActive;
  if (engine::GameObject* d = dim.get()) d->SetActive(up);
  // Only a pause can be resumed, once its items are up.
  Gameplay* g = cv->game.get();
  bool itemsUp = cv->endMenus[GameCanvas::REMATCH] && cv->endMenus[GameCanvas::REMATCH].get()->activeSelf();
  if (engine::GameObject* r = resume.get()) r->SetActive(up && itemsUp && g && !g->isGameOver);
  engine::GameObject* current = nullptr;
  for (int i = 0; i < static_cast<int>(cv->endMenus.size()); ++i) {
    engine::GameObject* item = cv->endMenus[static_cast<size_t>(i)].get();
    if (!item) continue;
    bool lit = i == cv->currentEndMenu;
    if (lit && item->activeSelf()) current = item;
    if (auto* t = item->GetComponent<engine::Text>()) t->color = lit ? cv->hoverColor : cv->idleColor;
    float s = lit ? HOVERSCALE : 1.f;
    item->transform().localScale = {s, s, 1};
  }
  if (engine::GameObject* a = arrow.get()) {
    a->SetActive(up && current);
    if (up && current) {
      float bob = kArrowBob * std::sin(engine::Time::unscaledTime() * kArrowSpeed);
      a->transform().localPosition = {current->transform().localPosition.x - kArrowGap + bob,
                                      current->transform().localPosition.y, 0};
    }
  }
  if (!up || !engine::Input::HasCurrent()) return;
  for (const engine::Touch& t : engine::Input::Current().touches()) {
    if (t.phase != engine::Touch::Began) continue;
    int item = ItemAt(WindowToCanvas(t.position));
    if (item < 0) continue;
    cv->OnConfirmClick(item);
    return;
  }
}

}  // namespace tumbleberry
