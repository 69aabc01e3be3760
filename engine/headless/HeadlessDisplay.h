#pragma once
// A display that only remembers what it was told, so that screen settings
// behave the same with no window.
#include "engine/render/Display.h"

namespace engine {

class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(int width, int height, bool fullScreen, bool vsync, int targetFps)
      : size_{width, height}, fullScreen_(fullScreen), vsync_(vsync), fps_(targetFps) {}

  Resolution size() const override { return size_; }
  bool fullScreen() const override { return fullScreen_; }
  // A fixed list, the same on every machine.
  std::vector<Resolution> resolutions() const override;
  void SetResolution(int width, int height, bool fullScreen) override;
  bool vSync() const override { return vsync_; }
  void SetVSync(bool on) override { vsync_ = on; }
  int targetFrameRate() const override { return fps_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }

 private:
  Resolution size_;
  bool fullScreen_;
  bool vsync_;
  int fps_;
};

}  // namespace engine
