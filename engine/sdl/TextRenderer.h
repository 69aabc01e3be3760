#pragma once
// Lays out and rasterises UI texts with SDL_ttf: wrapping at the box width,
// alignment, line spacing, colour runs, outline and drop shadow, Arabic
// shaped right to left and Thai with its script. Glyph runs are rendered in
// white once and tinted when drawn, so colour and fade changes cost nothing;
// layouts are cached by content and dropped when unused for a while.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {

class Text;

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextRenderer() { Clear(); }
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Draws a Kind::Text item of the list, through the window's letterbox.
  void Draw(const DrawItem& item, const Letterbox& box, const SDL_FRect& clip);
  // Builds the layout a Kind::Text item needs without drawing it (a scene about to show).
  void Prepare(const DrawItem& item, const Letterbox& box);
  // Bytes of textures that layouts not drawn this frame may hold in all.
  // A text that changes every frame (a quote typed out letter by letter, a
  // counter) leaves a layout a frame; kept for seconds, a long typed quote
  // held ten megabytes at 1080p. Beyond this the longest unused go first.
  static constexpr size_t kIdleBytes = 512u << 10;
  // Once a frame: forgets layouts not drawn for a few seconds, and the oldest
  // unused ones beyond kIdleBytes.
  void EndFrame();
  void Clear();
  size_t cachedLayouts() const { return cache_.size(); }
  // Bytes of pixels the cached layouts' textures hold.
  size_t textureBytes() const;

 private:
  enum class Layer : uint8_t { Shadow, Outline, Fill };
  struct Piece {
    SDL_Texture* texture = nullptr;  // owned by the layout's `textures`
    float x = 0, y = 0, w = 0, h = 0;  // layout pixels from the block's top-left
    Layer layer = Layer::Fill;
    bool tagged = false;  // carries its own colour from a colour tag
    Color tag;
  };
  struct Layout {
    std::vector<SDL_Texture*> textures;
    std::vector<Piece> pieces;  // back to front
    float width = 0, height = 0;
    float pxScale = 0;  // window pixels per canvas pixel it was built for
    uint64_t lastUsed = 0;
    size_t bytes = 0;  // of its textures
  };

  Layout* Find(const Text& text, float pxScale, float boxWidth);
  bool Build(const Text& text, float pxScale, float boxWidth, Layout& out);
  SDL_Texture* Render(TTF_Font* font, const std::string& s, int& w, int& h);
  static void Free(Layout& l);
  void DropIdleBeyondBudget();

  SDL_Renderer* renderer_;
  FontLibrary fonts_;
  std::map<std::string, Layout, std::less<>> cache_;
  std::string key_;  // reused to build cache keys without allocating
  uint64_t frame_ = 0;
};

}  // namespace engine
