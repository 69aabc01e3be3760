#pragma once
// The window as the game's Display: its drawable size, the monitor's modes,
// full screen, vertical sync and the frame rate the platform paces to.
#include <SDL.h>

#include "engine/render/Display.h"

namespace engine {

class SdlDisplay : public Display {
 public:
  // Neither pointer is owned; both must stay valid until Detach().
  SdlDisplay(SDL_Window* window, SDL_Renderer* renderer, bool vsync, int targetFps)
      : window_(window), renderer_(renderer), vsync_(vsync), fps_(targetFps) {}
  // The window is closing: from now on the display only remembers settings.
  void Detach() { window_ = nullptr; renderer_ = nullptr; }

  Resolution size() const override;
  bool fullScreen() const override;
  std::vector<Resolution> resolutions() const override;
  void SetResolution(int width, int height, bool fullScreen) override;
  bool vSync() const override { return vsync_; }
  void SetVSync(bool on) override;
  int targetFrameRate() const override { return fps_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool vsync_;
  int fps_;
};

}  // namespace engine
