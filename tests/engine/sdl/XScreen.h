#pragma once
// A virtual X server of a chosen size for one test, optionally with a window
// manager, and a capture of what the server itself shows: the game's own
// screenshot reads the back buffer and cannot see a window that does not
// cover the screen. Xlib stays in the .cpp: its macros clash with our names.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace xtest {

bool OnPath(const std::string& program);

// Pixels of the X server's root window, as RGB.
struct Capture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

class XScreen {
 public:
  // Starts Xvfb at width x height and points DISPLAY at it; ok() tells whether it runs.
  XScreen(int width, int height);
  // Stops the server (and window manager) and gives DISPLAY back.
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  bool ok() const { return !display_.empty(); }
  // Starts openbox on this server and waits until it manages the screen.
  bool StartWindowManager();
  Capture Shoot() const;

 private:
  pid_t server_ = 0, wm_ = 0;
  std::string display_, oldDisplay_;
};

}  // namespace xtest
