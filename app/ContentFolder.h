#pragma once
// Where the game's content (GameData/, art/, sounds/, input/) is found, so
// that an installed or moved game starts wherever it lives.
#include <string>
#include <vector>

namespace tumbleberry {

struct ContentSearch {
  std::string folder;              // empty when none was found
  std::vector<std::string> tried;  // every folder looked at, in order
};

// Looks, in this order: `flag` (--assets) alone when it is given; a folder
// "assets" beside the binary; "../share/tumbleberry" relative to the binary;
// the source tree's `sourceAssets`, only when the binary sits in the build
// folder `buildDir` it was built in. A folder counts when it holds
// GameData/game_data.json.
ContentSearch FindContentFolder(const std::string& flag, const std::string& binaryDir, const std::string& buildDir,
                                const std::string& sourceAssets);

// The folder of the running binary (empty when the system cannot say).
std::string RunningBinaryDir();

// One line naming every folder that was tried.
std::string NoContentMessage(const ContentSearch& search);

}  // namespace tumbleberry
