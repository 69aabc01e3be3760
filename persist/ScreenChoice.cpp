/*
 * Moves the screen choice between the preference store and the platform's start options, treating
 * mode and size as two independent parts. The size counts only as a pair, so a lone width or
 * height is neither written nor applied.
 */
#include "persist/ScreenChoice.h"

#include "engine/core/Platform.h"
#include "engine/store/PreferenceStore.h"

namespace tumbleberry {
namespace {

// The smallest window the game allows and more than any screen offers.
constexpr int kMinWidth = 320, kMinHeight = 180, kMaxSide = 16384;

bool Usable(int v, int min) { return v >= min && v <= kMaxSide; }

}  // namespace

ScreenChoice ScreenChoice::Read(const engine::PreferenceStore& store) {
  ScreenChoice c;
  int full = store.GetInt(kFullScreenKey, -1);
  // The fallback -1 is neither 0 nor 1, so a missing key leaves the mode unset.
  if (full == 0 || full == 1) c.fullScreen = full == 1;
  int w = store.GetInt(kWidthKey, 0), h = store.GetInt(kHeightKey, 0);
  // A stored 1280 by 100 is dropped whole, as 100 is below 180.
  if (Usable(w, kMinWidth) && Usable(h, kMinHeight)) {
    c.width = w;
    c.height = h;
  }
  return c;
}

void ScreenChoice::Write(engine::PreferenceStore& store) const {
  if (fullScreen) store.SetInt(kFullScreenKey, *fullScreen ? 1 : 0);
  if (width && height) {
    store.SetInt(kWidthKey, *width);
    store.SetInt(kHeightKey, *height);
  }
}

void ScreenChoice::ApplyTo(engine::PlatformOptions& options) const {
  if (fullScreen) options.fullScreen = *fullScreen;
  if (width && height) {
    options.width = *width;
    options.height = *height;
  }
}

}  // namespace tumbleberry
