/*
 * Parses a small JSON catalogue into a new ArtManifest on each call, so a test can hand it over or
 * replace it without touching another test's art.
 */
#pragma once
// A small art catalogue shared by the drawing tests.
#include <string>

#include "engine/render/ArtManifest.h"

namespace rtest {

// The tests' expected numbers come from these sizes: box is 2 x 1 world units, or 80 x 40 view
// pixels at 40 to the unit, while panel is marked "ui" and measured in canvas pixels.
inline const char* kArtJson = R"({
  "sprites": {
    "box":    { "file": "box.svg",    "size": [2, 1], "pivot": [0.5, 0.5] },
    "corner": { "file": "corner.svg", "size": [4, 2], "pivot": [0, 0] },
    "panel":  { "file": "ui/panel.svg", "size": [200, 100], "pivot": [0.5, 0.5], "ui": true },
    "run0": { "file": "run0.svg" }, "run1": { "file": "run1.svg" }, "run2": { "file": "run2.svg" },
    "hit0": { "file": "hit0.svg" }, "hit1": { "file": "hit1.svg" }, "idle": { "file": "idle.svg" }
  },
  "animations": {
    "hero": {
      "default": "Idle",
      "states": {
        "Idle": { "frames": ["idle"], "fps": 10, "loop": true },
        "Run":  { "frames": ["run0", "run1", "run2"], "fps": 10, "loop": true },
        "Hit":  { "frames": ["hit0", "hit1"], "fps": 10, "loop": false },
        "Burst": { "frames": ["hit0", "hit1"], "fps": 10, "loop": false, "next": "Idle" }
      },
      "triggers": { "Go": "Run", "Ouch": "Hit" }
    }
  }
})";

inline engine::ArtManifest TestArt() {
  engine::ArtManifest art;
  std::string error;
  art.Parse(kArtJson, "/art", error);
  return art;
}

}  // namespace rtest
