#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "PngRead.h"
#include "engine/sdl/PngWriter.h"

using namespace engine;
using pngtest::Read32;
using pngtest::Unpack;

namespace {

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
