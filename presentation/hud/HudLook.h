#pragma once
// Keeps the match HUD's pictures in step with the state the match sets on
// the canvas: the rage bars laid out for one or two fighters a side, the
// team portraits, the rage bars' pictures per mode and the timer's warning
// colour in the last seconds.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace tumbleberry {

class GameCanvas;
class Gameplay;

class HudLook : public engine::Component {
 public:
  // Canvas pixels per unit inside a team panel (the won-round icons are
  // placed in those units, ten apart).
  static constexpr float SCALE = 4.5f;
  // Seconds left from which the timer turns to its warning colour.
  static constexpr int WARNTIME = 10;
  static constexpr engine::Color TIMERCOLOR{1, 1, 1, 1};
  static constexpr engine::Color WARNCOLOR{1, 0.36f, 0.3f, 1};

  engine::Ref<GameCanvas> canvas;
  engine::Ref<Gameplay> game;
  // By side, then by fighter: the rage bar holders and the portrait images.
  std::array<std::array<engine::ObjectRef, 2>, 2> rageSlots;
  std::array<std::array<engine::Ref<engine::Image>, 2>, 2> portraits;
  // The bonus stage's "minions hit" caption, shown with the bonus display.
  engine::ObjectRef bonusLine;

  void Update() override;
  // Lays side `side` out for `fighters` fighters (0 hides both bars).
  void LayOut(int side, int fighters);
  int fightersShown(int side) const { return laidOut_[static_cast<size_t>(side)]; }

 private:
  void ShowPortraits(int side, const std::vector<int>& ids);
  std::array<int, 2> laidOut_ = {-1, -1};
  std::array<std::vector<int>, 2> shownAvatars_;
};

}  // namespace tumbleberry
