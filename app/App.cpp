#include "app/App.h"

namespace tumbleberry {

int RunApp(int, char**) { return 0; }

}  // namespace tumbleberry
