#pragma once
// Writes RGBA pixels as a PNG file without a compression library: the image
// data goes into stored (uncompressed) deflate blocks, which every PNG reader
// accepts. Screenshots are rare, so size does not matter.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
 public:
  // `rgba` holds height rows of `pitch` bytes, 4 bytes a pixel, top row first.
  // Returns false with `error` set when the file cannot be written.
  static bool Write(const std::string& path, int width, int height, const uint8_t* rgba, int pitch,
                    std::string& error);
  // The whole file in memory (for tests and for Write).
  static std::vector<uint8_t> Encode(int width, int height, const uint8_t* rgba, int pitch);
  static uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0);
  static uint32_t Adler32(const uint8_t* data, size_t n, uint32_t adler = 1);
};

}  // namespace engine
