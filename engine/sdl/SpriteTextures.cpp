#include "engine/sdl/SpriteTextures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Cairo's pixels are premultiplied; SDL's blending wants straight alpha.
void Unpremultiply(uint32_t* px, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    uint32_t p = px[i];
    uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    uint32_t r = ((p >> 16) & 0xFF) * 255 / a, g = ((p >> 8) & 0xFF) * 255 / a, b = (p & 0xFF) * 255 / a;
    px[i] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
  }
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.flags & SDL_RENDERER_SOFTWARE) maxSide_ = kMaxSideSoftware;
    if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
    if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
  }
}

void SpriteTextures::Clear() {
  for (auto& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

SDL_Texture* SpriteTextures::Get(const ArtManifest& art, int index, float pixelW, float pixelH) {
  if (art.version() != artVersion_ || entries_.size() != static_cast<size_t>(art.spriteCount())) {
    Clear();
    artVersion_ = art.version();
    entries_.resize(static_cast<size_t>(art.spriteCount()));
  }
  if (index < 0 || index >= art.spriteCount()) return nullptr;
  Entry& e = entries_[static_cast<size_t>(index)];
  if (e.failed) return nullptr;
  // Pixel size in the sprite's own proportions, capped on the longer side.
  const SpriteInfo& info = art.sprite(index);
  float aspect = info.size.y > 0 ? info.size.x / info.size.y : 1;
  float w = std::max({pixelW, pixelH * aspect, 1.f}), h = std::max(w / aspect, 1.f);
  float over = std::max(w, h) / maxSide_;
  if (over > 1) {
    w /= over;
    h /= over;
  }
  bool grow = !e.texture || w > e.width * 1.25f || h > e.height * 1.25f;
  if (grow && !Rasterise(info, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)), e)) return nullptr;
  return e.texture;
}

bool SpriteTextures::Rasterise(const SpriteInfo& info, int w, int h, Entry& e) {
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(info.path.c_str(), &err);
  auto fail = [&](const std::string& why) {
    Log("sprite " + info.name + " not drawn: " + why);
    if (err) g_error_free(err);
    e.failed = !e.texture;  // a sprite already shown keeps its older texture
    return false;
  };
  if (!handle) return fail(err ? err->message : info.path + ": cannot read");
  std::unique_ptr<RsvgHandle, void (*)(gpointer)> own(handle, g_object_unref);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
  cairo_destroy(cr);
  if (!ok) {
    cairo_surface_destroy(surface);
    return fail(err ? err->message : "cannot render");
  }
  cairo_surface_flush(surface);
  int stride = cairo_image_surface_get_stride(surface);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < h; ++y)
    std::copy_n(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), w, &pixels[static_cast<size_t>(y) * w]);
  cairo_surface_destroy(surface);
  Unpremultiply(pixels.data(), pixels.size());

  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) return fail(SDL_GetError());
  SDL_UpdateTexture(tex, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = tex;
  e.width = w;
  e.height = h;
  ++rasterCount_;
  return true;
}

}  // namespace engine
