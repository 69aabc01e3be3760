#pragma once
// Mesa's GL driver (swrast_dri.so under Xvfb) keeps a few allocations that
// only its own globals point to, and it is unloaded when the last GL context
// of a window closes. LeakSanitizer then finds them unreachable, from a module
// it can no longer name, so no suppression can match them. Keeping the driver
// mapped until the process ends leaves them reachable, as they are in truth.
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

// Call once a GL context is open. Returns how many drivers were kept.
inline int KeepGlDriverLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &drivers);
  int kept = 0;
  // A second reference that is never dropped, on a module already loaded.
  for (const std::string& d : drivers) kept += dlopen(d.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
  return kept;
}

}  // namespace testing_support
