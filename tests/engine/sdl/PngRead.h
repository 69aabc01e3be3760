#pragma once
// Reads a PNG file back as RGBA rows through SDL2_image, for the tests that
// look at pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace pngtest {

struct Pixels {
  uint32_t w = 0, h = 0;
  std::vector<uint8_t> rgba;  // w * 4 bytes a row, top row first
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
  bool Near(int x, int y, int r, int g, int b) const {
    const uint8_t* p = at(x, y);
    return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
  }
};

// Empty pixels when the file cannot be read as a PNG.
inline Pixels Read(const std::string& path) {
  Pixels p;
  SDL_Surface* file = IMG_Load(path.c_str());
  if (!file) return p;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(file);
  if (!s) return p;
  p.w = static_cast<uint32_t>(s->w);
  p.h = static_cast<uint32_t>(s->h);
  p.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
  for (int y = 0; y < s->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    std::copy(row, row + s->w * 4, &p.rgba[static_cast<size_t>(y) * s->w * 4]);
  }
  SDL_FreeSurface(s);
  return p;
}

}  // namespace pngtest
