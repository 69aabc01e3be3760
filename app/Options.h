#pragma once
// The command line of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumbleberry {

// Named apart from the options screen (screens/options/Options.h), which is the game's own Options.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool checkData = false;
  bool headless = false;
  long frames = -1;  // stop after this many frames; -1: run until quit
  std::optional<uint64_t> seed;
  std::string dataDir;  // empty: the platform's data directory
  std::string logFile;
  std::string assetsDir;  // empty: the shipped assets folder
  std::string scene;      // start in this scene instead of the boot scene
  std::string inputScript;  // play this input script (format in engine/input/InputScript.h)
  bool traceScenes = false;  // print each scene start and the quit on standard output
  bool windowed = false;
  // Show builds, chosen at start as the game-data file's build flags would: the booth and the demo.
  bool expo = false;
  bool demo = false;
  bool touch = false;
  bool frameStats = false;
  std::string screenshot;
  float screenshotAfter = 0;
  // Everything after "sim", handed to the simulation's own parser.
  bool sim = false;
  std::vector<std::string> simArgs;
  // The fighter (a name or id 0-9) of the arcade run that a direct start of
  // the ladder, continue or story scene plays; empty: ORLAN.
  std::string arcade;
  // "replay FILE": play a recorded match again, headless or (--window) in a window.
  bool replay = false;
  std::string replayFile;
  bool replayWindow = false;
  // Options of a match started directly with --scene Gameplay.
  std::vector<std::string> matchArgs;
};

struct ParsedOptions {
  CommandLine options;
  std::string error;  // one line; empty when the command line is valid
};

// Parses argv[1..]; never throws.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string UsageText();

}  // namespace tumbleberry
