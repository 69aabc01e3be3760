#pragma once
// Static access to the current runtime's display, for game code (screen
// size options, frame-rate keeper). Without a display the getters return
// the defaults of a 1920 x 1080 window and the setters do nothing.
#include <vector>

#include "engine/render/Display.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static bool fullScreen();
  static std::vector<Resolution> resolutions();
  static Resolution desktopSize();
  static Resolution windowSize();
  static void SetFullScreen(bool on);
  static void SetWindowSize(int width, int height);
  static void SetResolution(int width, int height, bool fullScreen);
  static bool vSync();
  static void SetVSync(bool on);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static Letterbox letterbox();
  // The display of the current runtime's drawing system, nullptr when none.
  static Display* display();
};

}  // namespace engine
