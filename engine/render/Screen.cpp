#include "engine/render/Screen.h"

#include "engine/render/DrawSystem.h"

namespace engine {

Display* Screen::display() {
  DrawSystem* ds = DrawSystem::Current();
  return ds ? ds->display() : nullptr;
}

int Screen::width() { return display() ? display()->size().width : static_cast<int>(kViewWidth); }
int Screen::height() { return display() ? display()->size().height : static_cast<int>(kViewHeight); }
bool Screen::fullScreen() { return display() && display()->fullScreen(); }

std::vector<Resolution> Screen::resolutions() {
  if (display()) return display()->resolutions();
  return {{static_cast<int>(kViewWidth), static_cast<int>(kViewHeight)}};
}

void Screen::SetResolution(int w, int h, bool full) {
  if (display()) display()->SetResolution(w, h, full);
}

bool Screen::vSync() { return display() && display()->vSync(); }
void Screen::SetVSync(bool on) {
  if (display()) display()->SetVSync(on);
}
int Screen::targetFrameRate() { return display() ? display()->targetFrameRate() : 60; }
void Screen::SetTargetFrameRate(int fps) {
  if (display()) display()->SetTargetFrameRate(fps);
}
Letterbox Screen::letterbox() { return display() ? display()->letterbox() : Letterbox{}; }

}  // namespace engine
