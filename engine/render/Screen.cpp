/*
 * Forwards each call to the current drawing system's display, or falls back to fixed values when
 * there is none. The display is looked up anew on every call and nothing is cached here, so a
 * change of drawing system takes effect at the next call.
 */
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
  // The fallback list holds one entry, so callers can still pick a resolution without a display.
  return {{static_cast<int>(kViewWidth), static_cast<int>(kViewHeight)}};
}

Resolution Screen::desktopSize() {
  return display() ? display()->desktopSize() : Resolution{static_cast<int>(kViewWidth), static_cast<int>(kViewHeight)};
}
// Without a display this ends at desktopSize's own fallback, 1920 x 1080.
Resolution Screen::windowSize() { return display() ? display()->windowSize() : desktopSize(); }
void Screen::SetFullScreen(bool on) {
  if (display()) display()->SetFullScreen(on);
}
void Screen::SetWindowSize(int w, int h) {
  if (display()) display()->SetWindowSize(w, h);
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
// The default letterbox has scale 1 and no offset, so window and view pixels coincide.
Letterbox Screen::letterbox() { return display() ? display()->letterbox() : Letterbox{}; }

}  // namespace engine
