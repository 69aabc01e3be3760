/*
 * Offers a fixed list of resolutions and remembers the window size it is given.
 */
#include "engine/headless/HeadlessDisplay.h"

namespace engine {

std::vector<Resolution> HeadlessDisplay::resolutions() const {
  return {{1920, 1080}, {1600, 900}, {1366, 768}, {1280, 720}};
}

// A size with a zero or negative side is ignored.
void HeadlessDisplay::SetWindowSize(int width, int height) {
  if (width > 0 && height > 0) window_ = {width, height};
}

}  // namespace engine
