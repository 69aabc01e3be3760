/*
 * Tests PngWriter by writing images into the test's temporary folder: pixels must survive a round
 * trip through pngtest::Read, flat pictures must come out small, and failures must return false.
 * Reading back goes through SDL2_image, so the writer is not checked against itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "PngRead.h"
#include "engine/sdl/PngWriter.h"

using namespace engine;

namespace {

TEST(PngWriter, WritesPixelsAnyReaderGetsBackExactly) {
  struct Case {
    int w, h;
  } cases[] = {{1, 1}, {3, 2}, {200, 100}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    int pitch = c.w * 4 + 8;  // rows with padding, as renderers hand them out
    // The padding holds 0xEE, so a writer that ignores the pitch pulls it into the picture. At
    // width 3 a row is 12 pixel bytes and 8 of padding.
    std::vector<uint8_t> px(static_cast<size_t>(pitch) * c.h, 0xEE);
    // Neighbouring bytes differ by 7 and rows by 1, so swapped channels or a slipped row show.
    // Alpha varies too and must come back unchanged.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w * 4; ++x) px[static_cast<size_t>(y) * pitch + x] = static_cast<uint8_t>(x * 7 + y);
    std::string path = ::testing::TempDir() + "/png_" + std::to_string(c.w) + ".png";
    std::string error;
    ASSERT_TRUE(PngWriter::Write(path, c.w, c.h, px.data(), pitch, error)) << error;
    pngtest::Pixels back = pngtest::Read(path);
    ASSERT_EQ(back.w, uint32_t(c.w));
    ASSERT_EQ(back.h, uint32_t(c.h));
    for (int y = 0; y < c.h; ++y)
      EXPECT_EQ(std::memcmp(back.at(0, y), &px[static_cast<size_t>(y) * pitch], c.w * 4), 0) << "row " << y;
  }
}

TEST(PngWriter, CompressesLikeAnyPng) {
  // A screen of flat colour, as the letterbox bars and backdrops are, packs small.
  const int w = 1280, h = 720;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = 20;
    // Three rows share each shade; the last row, 719, gives 239, which still fits a byte.
    px[i + 1] = static_cast<uint8_t>((i / 4 / w) / 3);  // a gentle gradient down the screen
    px[i + 2] = 90;
    px[i + 3] = 255;
  }
  std::string path = ::testing::TempDir() + "/flat.png";
  std::string error;
  ASSERT_TRUE(PngWriter::Write(path, w, h, px.data(), w * 4, error)) << error;
  // The raw pixels take 3686400 bytes, so the file must stay under 73728.
  EXPECT_LT(std::filesystem::file_size(path), px.size() / 50);
}

TEST(PngWriter, ReportsWhatCannotBeWritten) {
  uint8_t px[4] = {1, 2, 3, 4};
  std::string error;
  EXPECT_FALSE(PngWriter::Write("/no/such/dir/shot.png", 1, 1, px, 4, error));
  EXPECT_NE(error.find("/no/such/dir/shot.png"), std::string::npos);
  EXPECT_FALSE(PngWriter::Write(::testing::TempDir() + "/empty.png", 0, 0, px, 4, error));
}

}  // namespace
