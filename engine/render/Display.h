#pragma once
// What the game may ask of the screen: its size, the sizes it supports, full
// screen, vertical sync and the frame rate to pace to. The platform supplies
// one (a real window, or a headless stand-in that only remembers settings).
#include <vector>

#include "engine/render/Letterbox.h"

namespace engine {

struct Resolution {
  int width = 0, height = 0;
  bool operator==(const Resolution&) const = default;
};

class Display {
 public:
  virtual ~Display() = default;
  // The drawable size in pixels now.
  virtual Resolution size() const = 0;
  virtual bool fullScreen() const = 0;
  // Sizes the monitor offers, largest first, without duplicates.
  virtual std::vector<Resolution> resolutions() const = 0;
  // The monitor's desktop size in pixels: what full screen covers.
  virtual Resolution desktopSize() const = 0;
  // The size the window has when not full screen (kept while full screen).
  virtual Resolution windowSize() const = 0;
  // Full screen covers the whole monitor at its desktop size; leaving it
  // brings back the window at windowSize(). Takes effect at once; any time.
  virtual void SetFullScreen(bool on) = 0;
  // Sets the window's size in pixels (ignored unless both are positive);
  // while full screen it is kept for when full screen ends.
  virtual void SetWindowSize(int width, int height) = 0;
  // The two above together, as the options screen applies a choice.
  void SetResolution(int width, int height, bool fullScreen) {
    SetWindowSize(width, height);
    SetFullScreen(fullScreen);
  }
  virtual bool vSync() const = 0;
  virtual void SetVSync(bool on) = 0;
  // Frames per second the loop paces to when vertical sync is off (<= 0: as fast as possible).
  virtual int targetFrameRate() const = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  // Where the view sits in the window now.
  Letterbox letterbox() const { return Letterbox::ForWindow(size().width, size().height); }
};

}  // namespace engine
