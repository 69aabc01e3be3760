#include "engine/headless/HeadlessDisplay.h"

namespace engine {

std::vector<Resolution> HeadlessDisplay::resolutions() const {
  return {{1920, 1080}, {1600, 900}, {1366, 768}, {1280, 720}};
}

void HeadlessDisplay::SetResolution(int width, int height, bool fullScreen) {
  if (width > 0 && height > 0) size_ = {width, height};
  fullScreen_ = fullScreen;
}

}  // namespace engine
