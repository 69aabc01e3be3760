// The sound list.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "audio/SoundList.h"

// Paths and error text are made anew for each input, so no run depends on an earlier one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::set<std::string> paths;
  std::string error;
  tumbleberry::SoundList::ReadPaths(std::string_view(reinterpret_cast<const char*>(data), size), paths, error);
  return 0;
}
