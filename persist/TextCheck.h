#pragma once
// Checks of the text files of every language: each key a screen reads, with
// at least the entries it indexes.
#include <string>
#include <vector>

namespace tumbleberry {

// Appends "file: field: problem" lines for every language's text, character,
// credits and gallery files. `totalGallery` < 0 skips the picture count.
void CheckTextFiles(int totalGallery, std::vector<std::string>& out);

}  // namespace tumbleberry
