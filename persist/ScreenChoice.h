#pragma once
// The full-screen and window-size choice made on the options screen, kept in
// keys of its own so that the next start opens the window as chosen. The
// save record's own screen fields stay run-only: they follow the display.
#include <optional>

namespace engine {
class PreferenceStore;
struct PlatformOptions;
}  // namespace engine

namespace tumbleberry {

struct ScreenChoice {
  static constexpr const char* kFullScreenKey = "screenFullScreen";
  static constexpr const char* kWidthKey = "screenWidth";
  static constexpr const char* kHeightKey = "screenHeight";

  std::optional<bool> fullScreen;
  // Both set or neither.
  std::optional<int> width, height;

  // Missing or unusable keys (a store from before the choice was kept, a
  // hand-edited value) leave that part unchosen.
  static ScreenChoice Read(const engine::PreferenceStore& store);
  // Writes the parts that are chosen; the others keep what is stored.
  void Write(engine::PreferenceStore& store) const;
  // The window opens as chosen; what is unchosen keeps the caller's value.
  void ApplyTo(engine::PlatformOptions& options) const;
};

}  // namespace tumbleberry
