#include "engine/sdl/SdlDisplay.h"

#include <algorithm>

namespace engine {

bool SdlDisplay::DesktopBounds(int displayIndex, SDL_Rect& bounds) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(displayIndex, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return false;
  if (SDL_GetDisplayBounds(displayIndex, &bounds) != 0) bounds = {0, 0, 0, 0};
  bounds.w = mode.w;
  bounds.h = mode.h;
  return true;
}

int SdlDisplay::displayIndex() const { return window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0; }

Resolution SdlDisplay::size() const {
  Resolution r;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &r.width, &r.height);
  return r;
}

bool SdlDisplay::fullScreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::vector<Resolution> SdlDisplay::resolutions() const {
  std::vector<Resolution> out;
  int display = displayIndex();
  int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
    Resolution r{m.w, m.h};
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  if (out.empty()) out.push_back(desktopSize());
  std::stable_sort(out.begin(), out.end(),
                   [](const Resolution& a, const Resolution& b) { return a.width * a.height > b.width * b.height; });
  return out;
}

Resolution SdlDisplay::desktopSize() const {
  SDL_Rect b;
  if (DesktopBounds(displayIndex(), b)) return {b.w, b.h};
  return size();
}

void SdlDisplay::SetFullScreen(bool on) {
  if (!window_ || on == fullScreen()) return;
  int display = displayIndex();
  if (on) {
    // SDL reports the desktop size for a full-screen window, but without a
    // window manager nothing resizes it: a smaller window stays as it was on
    // the X server and the picture lands in a corner. So it takes the
    // desktop's size and place before it goes full screen.
    SDL_Rect b;
    if (DesktopBounds(display, b)) {
      SDL_SetWindowSize(window_, b.w, b.h);
      SDL_SetWindowPosition(window_, b.x, b.y);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void SdlDisplay::SetWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // A window larger than the monitor would hang off its edges.
  Resolution desk = desktopSize();
  if (desk.width > 0 && desk.height > 0) {
    width = std::min(width, desk.width);
    height = std::min(height, desk.height);
  }
  windowed_ = {width, height};
  if (!window_ || fullScreen()) return;
  int display = displayIndex();
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void SdlDisplay::SetVSync(bool on) {
  vsync_ = on;
  if (renderer_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

}  // namespace engine
