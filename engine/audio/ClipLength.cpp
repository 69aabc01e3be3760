/*
 * Works out a clip's playing time from a few header fields. ReadClipLength uses the first 12 bytes
 * to choose the format. For Ogg, the sample rate comes from the first page and the end position
 * from the last usable one; for WAVE, the chunks are walked in order and the data size is divided
 * by the byte rate. Multi-byte fields are little-endian and are assembled byte by byte. A file
 * that matches neither format, or lacks a needed field, gives 0.
 */
#include "engine/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const unsigned char* p) { return U16(p) | (U16(p + 2) << 16); }
uint64_t U64(const unsigned char* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

std::vector<unsigned char> ReadAt(std::ifstream& in, std::streamoff from, size_t count) {
  std::vector<unsigned char> buf(count);
  // An earlier read that ran past the end leaves the stream failed, and the next read would then
  // return nothing.
  in.clear();
  in.seekg(from);
  in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(count));
  buf.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return buf;
}

constexpr size_t kPageHeader = 27;
// The largest Ogg page: header, 255 lacing values, 255 segments of 255 bytes.
constexpr size_t kMaxPage = kPageHeader + 255 + 255 * 255;

// Sample rate (and the Opus pre-skip) from the identification packet of the first page.
bool OggRate(const std::vector<unsigned char>& head, double& rate, uint64_t& preSkip) {
  if (head.size() < kPageHeader || std::memcmp(head.data(), "OggS", 4) != 0) return false;
  // Byte 26 counts the lacing values after the fixed header, and the packet follows them: with one
  // value it starts at offset 28.
  size_t packet = kPageHeader + head[26];
  if (head.size() < packet + 19) return false;
  const unsigned char* p = head.data() + packet;
  if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
    rate = U32(p + 12);
    preSkip = 0;
  } else if (std::memcmp(p, "OpusHead", 8) == 0) {
    rate = 48000;  // Opus positions always count at 48 kHz
    preSkip = U16(p + 10);
  } else {
    return false;
  }
  return rate > 0;
}

float OggLength(std::ifstream& in, std::streamoff size) {
  double rate = 0;
  uint64_t preSkip = 0;
  if (!OggRate(ReadAt(in, 0, kPageHeader + 255 + 64), rate, preSkip)) return 0;
  // A page is at most kMaxPage bytes, so a tail of that size reaches back to the start of the last
  // page.
  std::streamoff from = size > static_cast<std::streamoff>(kMaxPage) ? size - static_cast<std::streamoff>(kMaxPage) : 0;
  std::vector<unsigned char> tail = ReadAt(in, from, static_cast<size_t>(size - from));
  // The last page that ends a packet carries the position of the last sample.
  for (size_t i = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; i-- > 0;) {
    if (std::memcmp(tail.data() + i, "OggS", 4) != 0) continue;
    uint64_t granule = U64(tail.data() + i + 6);
    // All ones marks a page on which no packet ends, so the backward search goes on to an earlier
    // page.
    if (granule == ~uint64_t{0}) continue;
    if (granule <= preSkip) return 0;
    // An Opus position of 480312 with a pre-skip of 312 leaves 480000 samples, which at 48000 is
    // 10 seconds.
    return static_cast<float>(static_cast<double>(granule - preSkip) / rate);
  }
  return 0;
}

float WavLength(std::ifstream& in, std::streamoff size) {
  uint32_t byteRate = 0;
  std::streamoff at = 12;
  while (at + 8 <= size) {
    std::vector<unsigned char> chunk = ReadAt(in, at, 24);
    if (chunk.size() < 8) return 0;
    uint32_t bytes = U32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && chunk.size() >= 20) byteRate = U32(chunk.data() + 16);
    if (std::memcmp(chunk.data(), "data", 4) == 0) {
      // The byte rate has to come from a "fmt " chunk ahead of the data; without one there is
      // nothing to divide by.
      if (byteRate == 0) return 0;
      // A writer that streamed the file may leave the size too large.
      uint64_t avail = static_cast<uint64_t>(size - at - 8);
      return static_cast<float>(static_cast<double>(std::min<uint64_t>(bytes, avail)) / byteRate);
    }
    // Chunks are padded to an even length, so one of 5 bytes moves the position by 8 + 5 + 1 = 14.
    at += 8 + static_cast<std::streamoff>(bytes) + (bytes & 1);
  }
  return 0;
}

}  // namespace

float ReadClipLength(const std::string& file) {
  // Opening at the end lets tellg give the file size; ReadAt seeks for itself afterwards.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return 0;
  std::streamoff size = in.tellg();
  std::vector<unsigned char> magic = ReadAt(in, 0, 12);
  if (magic.size() >= 4 && std::memcmp(magic.data(), "OggS", 4) == 0) return OggLength(in, size);
  if (magic.size() == 12 && std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
    return WavLength(in, size);
  return 0;
}

}  // namespace engine
