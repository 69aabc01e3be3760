/*
 * Writes memory figures as tab-separated rows, one for each Record call, to the file named by an
 * environment variable. Without that file Record returns at once. When resident memory passes its
 * previous peak, an extra "#high" row lists every held picture, not just the large ones.
 */
#include "engine/sdl/MemoryTrace.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The second number in statm is resident pages: 2560 pages of 4096 bytes give 10240 KB. Returns 0
// when it cannot be read, which never counts as a new peak.
size_t ResidentKb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long size = 0, resident = 0;
  int got = std::fscanf(f, "%lu %lu", &size, &resident);
  std::fclose(f);
  return got == 2 ? resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

}  // namespace

MemoryTrace MemoryTrace::FromEnvironment() {
  MemoryTrace trace;
  const char* path = std::getenv("TB_MEMORY_TRACE");
  if (!path || !*path) return trace;
  trace.file_ = std::fopen(path, "w");
  if (!trace.file_) {
    Log(std::string("memory trace not written: cannot open ") + path);
    return trace;
  }
  std::fputs("frame\trss_kb\tsprite_kb\ttext_kb\tsound_kb\theap_used_kb\theap_free_kb\tmapped_kb\tlarge\n", trace.file_);
  return trace;
}

MemoryTrace::~MemoryTrace() {
  if (file_) std::fclose(file_);
}

void MemoryTrace::Record(const Frame& f) {
  if (!file_) return;
  size_t used = 0, free = 0, mapped = 0;
#ifdef __GLIBC__
  struct mallinfo2 m = mallinfo2();
  used = m.uordblks, free = m.fordblks, mapped = m.hblkhd;
#endif
  size_t rss = ResidentKb();
  // The row is left open after its last tab; list() adds the final column and the newline.
  std::fprintf(file_, "%ld\t%zu\t%zu\t%zu\t%zu\t%zu\t%zu\t%zu\t", ++frame_, rss, f.spriteBytes / 1024,
               f.textBytes / 1024, f.soundBytes / 1024, used / 1024, free / 1024, mapped / 1024);
  auto list = [&](size_t minBytes) {
    const char* sep = "";
    for (const Picture& p : f.held)
      if (p.bytes >= minBytes) {
        std::fprintf(file_, "%s%s:%zu", sep, p.name.c_str(), p.bytes / 1024);
        // The needed size appears only when it is over 1024 bytes smaller: 8192 held and 4096
        // needed gives "name:8:4".
        if (p.needed + 1024 < p.bytes) std::fprintf(file_, ":%zu", p.needed / 1024);
        sep = ",";
      }
    std::fputc('\n', file_);
  };
  list(kLargeBytes);
  if (rss > highKb_) {
    highKb_ = rss;
    std::fprintf(file_, "#high\t%ld\t", frame_);
    list(0);
  }
}

}  // namespace engine
