#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/PngWriter.h"

using namespace engine;

namespace {

uint32_t Read32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Walks the chunks, checks every CRC and returns the inflated image data of
// the stored deflate blocks.
std::vector<uint8_t> Unpack(const std::vector<uint8_t>& png, uint32_t& w, uint32_t& h) {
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

TEST(PngWriter, WritesStoredBlocksAnyReaderInflates) {
  struct Case {
    int w, h;
  } cases[] = {{1, 1}, {3, 2}, {200, 100}};  // the last spans several 64 KiB blocks
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    int pitch = c.w * 4 + 8;  // rows with padding, as renderers hand them out
    std::vector<uint8_t> px(static_cast<size_t>(pitch) * c.h, 0xEE);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w * 4; ++x) px[static_cast<size_t>(y) * pitch + x] = static_cast<uint8_t>(x * 7 + y);
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> raw = Unpack(PngWriter::Encode(c.w, c.h, px.data(), pitch), w, h);
    EXPECT_EQ(w, uint32_t(c.w));
    EXPECT_EQ(h, uint32_t(c.h));
    ASSERT_EQ(raw.size(), static_cast<size_t>(c.h) * (c.w * 4 + 1));
    for (int y = 0; y < c.h; ++y) {
      const uint8_t* row = &raw[static_cast<size_t>(y) * (c.w * 4 + 1)];
      EXPECT_EQ(row[0], 0);  // no filter
      EXPECT_EQ(std::memcmp(row + 1, &px[static_cast<size_t>(y) * pitch], c.w * 4), 0);
    }
  }
}

TEST(PngWriter, KnownChecksumsAndWriteErrors) {
  const uint8_t text[] = "123456789";
  EXPECT_EQ(PngWriter::Crc32(text, 9), 0xCBF43926u);
  EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const uint8_t*>("Wikipedia"), 9), 0x11E60398u);

  uint8_t px[4] = {1, 2, 3, 4};
  std::string error;
  EXPECT_FALSE(PngWriter::Write("/no/such/dir/shot.png", 1, 1, px, 4, error));
  EXPECT_NE(error.find("/no/such/dir/shot.png"), std::string::npos);
  EXPECT_FALSE(PngWriter::Write(::testing::TempDir() + "/empty.png", 0, 0, px, 4, error));
  std::string path = ::testing::TempDir() + "/one.png";
  ASSERT_TRUE(PngWriter::Write(path, 1, 1, px, 4, error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(file, PngWriter::Encode(1, 1, px, 4));
}

}  // namespace
