#pragma once
// The data checker behind --check-data: every shipped data and text file.
#include <string>
#include <vector>

namespace tumbleberry {

// Every problem found under the current assets folder, as "file: field: problem".
std::vector<std::string> CheckAllData();

}  // namespace tumbleberry
