#pragma once
// The reminder that brought the player back, shown once as a short line on
// the first title screen of the run: a desktop has no notification tray, so
// this is where a reminder that came due while the game was closed appears.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace tumbleberry {

class ReminderLine : public engine::Component {
 public:
  static constexpr float SHOWDELAY = 1.2f;
  static constexpr float SHOWTIME = 6;
  static constexpr float FADETIME = 0.4f;

  void Start() override;

  // The reminder's words without the pictographs, which the game's fonts do not draw.
  static std::string Printable(const std::string& text);
};

// Adds the line to the title's canvas; it stays hidden when no reminder came due.
void BuildReminderLine(engine::GameObject* canvas);

}  // namespace tumbleberry
