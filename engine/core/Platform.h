#pragma once
// The backend the app runs on: a window with sound (SDL) or nothing at all
// (headless). The app opens one, then per frame pumps events, runs the
// Runtime's frame and presents.
#include <string>

namespace engine {

class Runtime;

struct PlatformOptions {
  std::string title = "Tumbleberry";
  bool fullScreen = false;
  int width = 1280;  // window size in pixels when not full screen
  int height = 720;
  bool vsync = true;
  int targetFps = 60;
  bool touchControls = false;  // show touch controls even without a touch device
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens the window and devices and adds the platform's systems (input,
  // drawing, audio) to `rt`. Returns false with `error` set when it cannot.
  virtual bool Open(Runtime& rt, const PlatformOptions& options, std::string& error) = 0;
  // Reads the pending OS events into the systems, before Runtime::Frame.
  // Returns false once the player has closed the window.
  virtual bool PumpEvents() = 0;
  // Real seconds since the previous call (headless: always 1/60).
  virtual float FrameTime() = 0;
  // Shows the frame drawn during Runtime::Frame and paces to the target rate.
  virtual void Present() = 0;
  // Writes the last presented frame as a PNG file.
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
  virtual bool isHeadless() const = 0;
  // Closes the window and devices; the systems stay in the Runtime until it goes.
  virtual void Close() {}
};

}  // namespace engine
