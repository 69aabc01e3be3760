#include "engine/sdl/SdlDisplay.h"

#include <algorithm>

namespace engine {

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
  int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
  int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
    Resolution r{m.w, m.h};
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  if (out.empty()) out.push_back(size());
  return out;
}

void SdlDisplay::SetResolution(int width, int height, bool full) {
  if (!window_) return;
  // Full screen covers the desktop; the letterbox keeps the view's shape at any size.
  // The window takes the desktop's size first, as a screen without a window
  // manager would otherwise keep the old size under the full-screen flag.
  SDL_DisplayMode desktop;
  if (full && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) == 0)
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
  SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!full && width > 0 && height > 0) {
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SdlDisplay::SetVSync(bool on) {
  vsync_ = on;
  if (renderer_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

}  // namespace engine
