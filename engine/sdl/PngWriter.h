#pragma once
// Writes RGBA pixels as a PNG file through SDL2_image, compressed as any PNG.
#include <cstdint>
#include <string>

namespace engine {

class PngWriter {
 public:
  // `rgba` holds height rows of `pitch` bytes, 4 bytes a pixel (R, G, B, A),
  // top row first. Returns false with `error` set when the file cannot be written.
  static bool Write(const std::string& path, int width, int height, const uint8_t* rgba, int pitch,
                    std::string& error);
};

}  // namespace engine
