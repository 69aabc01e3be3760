#pragma once
// Where the services keep their files on this machine: the folder of the
// preference store (the data directory, `--data-dir` when given).
#include <string>

namespace tumbleberry {

// Empty when no store is open, and then the services write no file at all.
std::string ServiceFolder();

}  // namespace tumbleberry
