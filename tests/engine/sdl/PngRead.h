#pragma once
// Reads back the PNG files the writer makes (stored deflate blocks only),
// checking every checksum on the way, for the tests that look at pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sdl/PngWriter.h"

namespace pngtest {

using engine::PngWriter;

inline uint32_t Read32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Walks the chunks, checks every CRC and returns the inflated image data of
// the stored deflate blocks.
inline std::vector<uint8_t> Unpack(const std::vector<uint8_t>& png, uint32_t& w, uint32_t& h) {
  const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::memcmp(png.data(), sig, 8), 0);
  std::vector<uint8_t> z;
  std::vector<std::string> types;
  for (size_t p = 8; p + 12 <= png.size();) {
    uint32_t len = Read32(&png[p]);
    std::string type(png.begin() + p + 4, png.begin() + p + 8);
    types.push_back(type);
    EXPECT_EQ(PngWriter::Crc32(&png[p + 4], len + 4), Read32(&png[p + 8 + len])) << type;
    if (type == "IHDR") {
      w = Read32(&png[p + 8]);
      h = Read32(&png[p + 12]);
      EXPECT_EQ(png[p + 16], 8);  // bit depth
      EXPECT_EQ(png[p + 17], 6);  // RGBA
    }
    if (type == "IDAT") z.insert(z.end(), png.begin() + p + 8, png.begin() + p + 8 + len);
    p += 12 + len;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  std::vector<uint8_t> raw;
  EXPECT_EQ(z[0], 0x78);
  EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);  // zlib header check bits
  size_t q = 2;
  for (bool last = false; !last;) {
    last = z[q] & 1;
    EXPECT_EQ(z[q] >> 1, 0);  // stored block
    uint16_t len = z[q + 1] | (z[q + 2] << 8), nlen = z[q + 3] | (z[q + 4] << 8);
    EXPECT_EQ(uint16_t(~len), nlen);
    raw.insert(raw.end(), z.begin() + q + 5, z.begin() + q + 5 + len);
    q += 5 + len;
  }
  EXPECT_EQ(Read32(&z[q]), PngWriter::Adler32(raw.data(), raw.size()));
  EXPECT_EQ(q + 4, z.size());
  return raw;
}

}  // namespace pngtest
