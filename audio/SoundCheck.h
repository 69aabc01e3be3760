#pragma once
// The sound part of the data check: every sound the game asks for by path.
#include <string>
#include <vector>

namespace tumbleberry {

// Adds "sounds/<path>: missing" for every sound resource the game requests
// that the resource folder lacks: the sound manager's clips, the music
// loaders' tracks of every fighter and every clip the sound list names.
// A sound list that cannot be read is reported too. Sorted, no repeats.
void CheckSoundFiles(std::vector<std::string>& out);

}  // namespace tumbleberry
