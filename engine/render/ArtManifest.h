#pragma once
// The art catalogue: every sprite the game can draw (an SVG file, its size and
// pivot) and the animation sets that animators play, read from
// assets/art/manifest.json.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SpriteInfo {
  std::string name;
  std::string path;        // full path of the SVG file
  Vec2 size{1, 1};         // world units, or canvas pixels when `ui`
  Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner
  bool ui = false;
  // A picture of soft shapes only (a sky, a glow) is rasterised at this
  // fraction of the pixels it covers; filtering hides the difference.
  float raster = 1;
};

struct AnimationState {
  std::string name;
  std::vector<std::string> frames;  // sprite names
  float fps = 12;
  bool loop = true;
  std::string next;  // state a finished one-shot state moves on to; empty: hold the last frame
};

struct AnimationSet {
  std::string name;
  std::vector<AnimationState> states;
  std::string defaultState;
  std::map<std::string, std::string, std::less<>> triggers;  // trigger -> state

  const AnimationState* FindState(std::string_view state) const;
  // The state a trigger leads to: the mapped one, else a state of that name; nullptr when none.
  const AnimationState* TriggerTarget(std::string_view trigger) const;
};

class ArtManifest {
 public:
  // Reads a manifest file; sprite files are resolved beside it. A missing or
  // malformed file returns false with `error` set and leaves the catalogue empty.
  bool LoadFile(const std::string& path, std::string& error);
  // Reads manifest text; `baseDir` is the folder the sprite files are relative to.
  bool Parse(std::string_view json, const std::string& baseDir, std::string& error);
  void Clear();

  // Index of a sprite by name, -1 when it is not listed.
  int FindSprite(std::string_view name) const;
  const SpriteInfo& sprite(int index) const { return sprites_[static_cast<size_t>(index)]; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }
  const AnimationSet* FindSet(std::string_view name) const;
  // Every animation set by name (caches that warm whole sets walk them).
  const std::map<std::string, AnimationSet, std::less<>>& sets() const { return sets_; }
  bool empty() const { return sprites_.empty() && sets_.empty(); }
  // Changes whenever the contents are replaced, so caches know to drop what they built.
  uint64_t version() const { return version_; }

 private:
  std::vector<SpriteInfo> sprites_;
  std::map<std::string, int, std::less<>> spriteIndex_;
  std::map<std::string, AnimationSet, std::less<>> sets_;
  uint64_t version_ = 0;
};

}  // namespace engine
