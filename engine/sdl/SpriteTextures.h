#pragma once
// Textures of the art's SVG sprites, rasterised by librsvg at the pixel size
// they are drawn at. A sprite drawn larger later (a zoom, a scale tween) is
// rasterised again once it needs more than a quarter more pixels, up to a cap.
#include <SDL.h>

#include <vector>

#include "engine/render/ArtManifest.h"

namespace engine {

class SpriteTextures {
 public:
  // Largest side, in pixels, a sprite is rasterised at (less where the
  // renderer cannot take it: SDL's software renderer fails on larger ones).
  static constexpr int kMaxSide = 2048;
  static constexpr int kMaxSideSoftware = 1024;

  explicit SpriteTextures(SDL_Renderer* renderer);
  int maxSide() const { return maxSide_; }
  ~SpriteTextures() { Clear(); }
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Texture of sprite `index` good for `pixelW` x `pixelH` on screen; nullptr
  // when its file cannot be read (logged once per sprite). Owned by the cache.
  SDL_Texture* Get(const ArtManifest& art, int index, float pixelW, float pixelH);
  // Drops every texture (a new catalogue, or the renderer is going).
  void Clear();
  // How many rasterisations have happened (tests watch re-rasterising).
  int rasterCount() const { return rasterCount_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool failed = false;
  };
  bool Rasterise(const SpriteInfo& info, int w, int h, Entry& e);

  SDL_Renderer* renderer_;
  int maxSide_ = kMaxSide;
  uint64_t artVersion_ = 0;
  std::vector<Entry> entries_;
  int rasterCount_ = 0;
};

}  // namespace engine
