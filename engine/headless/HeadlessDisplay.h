#pragma once
// A display that only remembers what it was told, so that screen settings
// behave the same with no window.
#include "engine/render/Display.h"

namespace engine {

class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(int width, int height, bool fullScreen, bool vsync, int targetFps)
      : window_{width, height}, fullScreen_(fullScreen), vsync_(vsync), fps_(targetFps) {}

  // Full screen covers the desktop, as a real window does.
  Resolution size() const override { return fullScreen_ ? desktopSize() : window_; }
  bool fullScreen() const override { return fullScreen_; }
  // A fixed list, the same on every machine; the first is the desktop.
  std::vector<Resolution> resolutions() const override;
  Resolution desktopSize() const override { return resolutions().front(); }
  Resolution windowSize() const override { return window_; }
  void SetFullScreen(bool on) override { fullScreen_ = on; }
  void SetWindowSize(int width, int height) override;
  bool vSync() const override { return vsync_; }
  void SetVSync(bool on) override { vsync_ = on; }
  int targetFrameRate() const override { return fps_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }

 private:
  Resolution window_;
  bool fullScreen_;
  bool vsync_;
  int fps_;
};

}  // namespace engine
