/*
 * Ties a screen's life to the transition and passes controller input to back or the menu only
 * while it is active.
 */
#include "ui/Screen.h"

#include "ui/ScreenTransititon.h"

namespace tumbleberry {

void Screen::Start() {
  if (ScreenTransititon::instance) ScreenTransititon::instance->Open();
  Invoke("Activate", activateDelay, [this] { Activate(); }, engine::Clock::Real);
}

void Screen::Update() {
  if (!isActive) return;
  MenuInput in = MenuInput::FromControllers();
  if (in.back || (escapeIsBack && in.escape)) {
    OnBack();
    // OnBack may have closed the screen, so the menu gets no input this frame.
    return;
  }
  Step(in);
}

void Screen::Close(const std::string& scene, float delay) {
  isActive = false;
  // An Activate still waiting would turn input on again during the closing move.
  CancelInvoke("Activate");
  if (ScreenTransititon::instance) ScreenTransititon::instance->Close(scene, delay, ScreenTransititon::NORMAL);
}

}  // namespace tumbleberry
