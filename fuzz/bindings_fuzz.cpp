// The input bindings file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/Bindings.h"

// The lookups run only after a successful parse, and their results are dropped: the run just has
// to get through them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Bindings bindings;
  std::string error;
  if (engine::Bindings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), bindings, error)) {
    (void)bindings.FindButton("key1_smash");
    (void)bindings.FindAxis("joy1_hor");
  }
  return 0;
}
