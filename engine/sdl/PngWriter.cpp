#include "engine/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool PngWriter::Write(const std::string& path, int width, int height, const uint8_t* rgba, int pitch,
                      std::string& error) {
  if (width <= 0 || height <= 0 || !rgba) {
    error = "cannot write " + path + ": the picture is empty";
    return false;
  }
  // ABGR8888 is R, G, B, A in memory on a little-endian machine; RGBA32 names that on any.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, pitch,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot write ") + path + ": " + SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
