#pragma once
// The data check's look at the art: every sprite and animation set the game
// asks for must be in assets/art/manifest.json.
#include <string>
#include <vector>

namespace tumbleberry {

// Appends "art/<name>: missing" for every requested sprite or set the
// shipped manifest lacks, a line naming the manifest and the field for every
// frame of a requested set that names no sprite, and one line when the
// manifest cannot be read.
void CheckArtFiles(std::vector<std::string>& out);

// The names the game asks for: the presentation's own list and the
// patterns of the match objects (fighters, minions, goals, ball, hazards,
// ultra objects).
void RequestedArt(std::vector<std::string>& sprites, std::vector<std::string>& sets);

}  // namespace tumbleberry
