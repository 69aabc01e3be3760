/*
 * Turns the command line into one run of the program and its exit status. A parse error or a help
 * request is settled first, then the log file, then the content folder. Version, data check, sim,
 * replay and play come after SetRoot because they read files under that root. The first mode that
 * matches in this order wins, and the game itself runs when none does.
 */
#include "app/App.h"

#include <iostream>

#include "app/CheckData.h"
#include "app/ContentFolder.h"
#include "app/GameRun.h"
#include "app/Options.h"
#include "app/ReplayRun.h"
#include "app/Sim.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/res/Resources.h"

namespace tumbleberry {
namespace {

constexpr int kBadUsage = 2;
constexpr const char* kMatchScene = "Gameplay";

int PrintVersion() {
  GameDataJson data;
  std::string error;
  if (!LoadGameDataFile("GameData/game_data", data, error)) {
    std::cerr << error << "\n";
    return kBadUsage;
  }
  std::cout << "Tumbleberry " << data.build.version << "\n"
            << "content: " << engine::Resources::Root() << "\n";
  return 0;
}

// Status 1 means problems were found, kept apart from the 2 used for a run that cannot start.
int RunCheckData() {
  std::vector<std::string> problems = CheckAllData();
  for (const std::string& p : problems) std::cout << p << "\n";
  if (problems.empty()) std::cout << "all data files are clean\n";
  return problems.empty() ? 0 : 1;
}

}  // namespace

int RunApp(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "tumbleberry: " << parsed.error << "\n";
    return kBadUsage;
  }
  const CommandLine& o = parsed.options;
  if (o.help) {
    std::cout << UsageText();
    return 0;
  }
  if (!o.logFile.empty() && !engine::SetLogFile(o.logFile)) return kBadUsage;
  ContentSearch content = FindContentFolder(o.assetsDir, RunningBinaryDir(), TB_BUILD_DIR, TB_SOURCE_ASSETS);
  if (content.folder.empty()) {
    std::cerr << "tumbleberry: " << NoContentMessage(content) << "\n";
    return kBadUsage;
  }
  engine::Resources::SetRoot(content.folder);
  if (o.version) return PrintVersion();
  if (o.checkData) return RunCheckData();
  if (o.sim) return RunSim(o.simArgs);
  if (o.replay) {
    engine::SetLogQuiet(!o.replayWindow);
    return RunReplay({o.replayFile, o.replayWindow, o.windowed});
  }
  // RunGame parses matchArgs for this scene alone, so with another scene the options would be
  // dropped without a word.
  if (!o.matchArgs.empty() && o.scene != kMatchScene) {
    std::cerr << "tumbleberry: match options need --scene " << kMatchScene << "\n";
    return kBadUsage;
  }
  GameRunIo io;
  // A bad script line stops the run before anything opens.
  engine::InputScript script;
  if (!o.inputScript.empty()) {
    std::string error;
    if (!engine::InputScript::Load(o.inputScript, script, error)) {
      std::cerr << error << "\n";
      return kBadUsage;
    }
    // io keeps a bare pointer; script sits in the function's outer scope so that it outlives
    // RunGame.
    io.script = &script;
  }
  if (o.traceScenes) io.trace = &std::cout;
  return RunGame(o, io);
}

}  // namespace tumbleberry
