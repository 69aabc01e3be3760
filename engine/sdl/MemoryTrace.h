#pragma once
// A line a frame of what the process holds, for finding where a peak of
// resident memory comes from: the resident set, the textures of sprites and
// texts, the decoded sounds, the C library's heap (in use, free but held, in mappings of their
// own) and the large pictures held. Off unless TB_MEMORY_TRACE names a file;
// tools/perf/memory reads it.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

class MemoryTrace {
 public:
  struct Picture {
    std::string name;
    size_t bytes = 0;
    size_t needed = 0;  // what the size it is drawn at needs
  };
  struct Frame {
    size_t spriteBytes = 0, textBytes = 0, soundBytes = 0;
    std::vector<Picture> held;  // every sprite texture
  };
  // Textures of this size or more are named on every line; the others only
  // on a line of their own each time the resident set reaches a new high.
  static constexpr size_t kLargeBytes = 1u << 20;

  // Opens the file TB_MEMORY_TRACE names; nullptr-like (inactive) when unset or unwritable.
  static MemoryTrace FromEnvironment();
  MemoryTrace() = default;
  ~MemoryTrace();
  MemoryTrace(MemoryTrace&& other) noexcept : file_(other.file_), frame_(other.frame_), highKb_(other.highKb_) {
    other.file_ = nullptr;
  }
  MemoryTrace& operator=(MemoryTrace&&) = delete;
  MemoryTrace(const MemoryTrace&) = delete;

  bool active() const { return file_ != nullptr; }
  void Record(const Frame& f);

 private:
  std::FILE* file_ = nullptr;
  long frame_ = 0;
  size_t highKb_ = 0;
};

}  // namespace engine
