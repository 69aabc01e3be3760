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
  // Resizes the window (or switches to full screen at that size). Takes effect at once.
  virtual void SetResolution(int width, int height, bool fullScreen) = 0;
  virtual bool vSync() const = 0;
  virtual void SetVSync(bool on) = 0;
  // Frames per second the loop paces to when vertical sync is off (<= 0: as fast as possible).
  virtual int targetFrameRate() const = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  // Where the view sits in the window now.
  Letterbox letterbox() const { return Letterbox::ForWindow(size().width, size().height); }
};

}  // namespace engine
