#pragma once
// The window as the game's Display: its drawable size, the monitor's modes,
// full screen, vertical sync and the frame rate the platform paces to.
#include <SDL.h>

#include "engine/render/Display.h"

namespace engine {

class SdlDisplay : public Display {
 public:
  // Neither pointer is owned; both must stay valid until Detach(). `windowed`
  // is the size the window takes when it is not full screen.
  SdlDisplay(SDL_Window* window, SDL_Renderer* renderer, Resolution windowed, bool vsync, int targetFps)
      : window_(window), renderer_(renderer), windowed_(windowed), vsync_(vsync), fps_(targetFps) {}
  // The window is closing: from now on the display only remembers settings.
  void Detach() { window_ = nullptr; renderer_ = nullptr; }

  Resolution size() const override;
  bool fullScreen() const override;
  std::vector<Resolution> resolutions() const override;
  Resolution desktopSize() const override;
  Resolution windowSize() const override { return windowed_; }
  void SetFullScreen(bool on) override;
  void SetWindowSize(int width, int height) override;
  bool vSync() const override { return vsync_; }
  void SetVSync(bool on) override;
  int targetFrameRate() const override { return fps_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }

  // The desktop size of the monitor the window is on (or would open on) and its
  // place on the X screen; false when SDL cannot tell.
  static bool DesktopBounds(int displayIndex, SDL_Rect& bounds);

 private:
  int displayIndex() const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Resolution windowed_;
  bool vsync_;
  int fps_;
};

}  // namespace engine
