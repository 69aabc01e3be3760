#pragma once
// The drawing backend over an SDL_Renderer: clears the window to black,
// fills the letterboxed view with the camera's colour and draws the frame's
// list inside it (sprites from SVG textures, solid quads, texts).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawSystem.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/MemoryTrace.h"
#include "engine/sdl/SdlQuad.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextRenderer.h"

namespace engine {

class SdlRenderer : public DrawBackend {
 public:
  // Takes ownership of `renderer`.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;

  void Draw(const DrawList& list, const ArtManifest& art) override;
  void ListInvalidated() override { last_ = nullptr; }
  // Rasterises every sprite of `list` (and its animation sets, in the background) before the first frame.
  void Prepare(const DrawList& list, const ArtManifest& art) override;
  // Milliseconds a frame may wait for sprites being rasterised; SpriteTextures::kBlocking waits for all.
  void SetSpriteWaitBudget(double ms);

  // Shows the frame drawn last.
  void Present();
  // Draws the last list again and reads it back as RGBA rows (top first).
  bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string& error);
  // Frees every texture and the renderer; later calls draw nothing. Call before the window goes.
  void Shutdown();

  SDL_Renderer* sdl() const { return renderer_; }
  Letterbox letterbox() const;
  SpriteTextures* sprites() const { return sprites_.get(); }
  TextRenderer* texts() const { return texts_.get(); }
  // The textures held now, for the memory trace.
  void DescribeMemory(MemoryTrace::Frame& f) const;
  // Narrows a sprite item's corners and texture coordinates to the part of
  // its picture the texture holds; false when none of it is drawn.
  static bool ToCrop(const SpriteTextures::Crop& crop, Vec2 corners[4], UvRect& uv);
  // Index of the first item that shows: the last opaque picture over the
  // whole view hides everything before it (0 when none does). Pictures not
  // yet rasterised count as translucent.
  size_t FirstShown(const DrawList& list) const;

 private:
  SDL_Renderer* renderer_;
  // Window pixels a sprite item covers, for the whole sprite when it shows only part of it.
  static void SpritePixels(const DrawItem& it, const Letterbox& box, float& w, float& h);
  // Gives back the textures of the pictures a newly covering one hides.
  void ReleaseHidden(const DrawList& list, const ArtManifest& art, size_t first);
  // The pictures of the list's items from `first` on.
  static std::vector<int> SpritesFrom(const DrawList& list, size_t first);

  std::unique_ptr<SpriteTextures> sprites_;
  double spriteWaitMs_ = SpriteTextures::kBlocking;
  std::unique_ptr<TextRenderer> texts_;
  const DrawList* last_ = nullptr;
  const ArtManifest* lastArt_ = nullptr;
  int coveredBy_ = -1;  // the sprite over the whole view last frame, -1 when none
};

}  // namespace engine
