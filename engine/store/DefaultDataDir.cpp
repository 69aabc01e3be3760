/*
 * Picks the per-user folder for saved data from the environment, with the password database as the
 * last source for a home; the result is empty when no home is found.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace engine {

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG rules require.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tumbleberry";
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || home[0] == '\0') return {};
  std::string dir = home;
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir + "/.local/share/tumbleberry";
}

}  // namespace engine
