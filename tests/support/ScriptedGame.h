#pragma once
// Runs the whole game headless, as the play command would with
// --headless --input-script --trace-scenes, from a script given as a string,
// and hands back the scene trace. For flow tests of the screens:
//
//   ScriptedGame game;                       // a fresh save folder of its own
//   auto run = game.Run("100 key tap Return\n", 600);
//   EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Splash", "Opening", "Title", "Gameplay"}));
//   EXPECT_EQ(run.FrameOf("Gameplay"), 287);
//
// Runs of one ScriptedGame share the save folder, so a second Run is a
// restart that finds what the first one saved.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/res/Resources.h"
#include "tests/support/TempDir.h"

namespace testing_support {

struct ScriptedRun {
  int status = 0;
  std::string trace;   // the lines --trace-scenes prints
  std::string errors;  // what the run wrote to standard error, with a bad script's line

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // The scene names in the order they started.
  std::vector<std::string> Scenes() const {
    std::vector<std::string> names;
    for (const std::string& l : Lines())
      if (l.rfind("scene ", 0) == 0) names.push_back(l.substr(6, l.rfind(" at ") - 6));
    return names;
  }
  // The first frame of the `nth` start (0-based) of `scene`; -1 when it did not start.
  long FrameOf(const std::string& scene, int nth = 0) const {
    for (const std::string& l : Lines())
      if (l.rfind("scene " + scene + " at ", 0) == 0 && nth-- == 0) return std::stol(l.substr(l.rfind(' ') + 1));
    return -1;
  }
  // The frame the game quit in; -1 when it did not quit.
  long QuitFrame() const {
    for (const std::string& l : Lines())
      if (l.rfind("quit at ", 0) == 0) return std::stol(l.substr(8));
    return -1;
  }
};

class ScriptedGame {
 public:
  // Runs at most `frames` frames (fewer when the game quits). `args` are
  // more command-line options, for example {"--scene", "Title"}.
  // `afterFrame` looks inside the running game after every frame.
  ScriptedRun Run(const std::string& script, long frames, std::vector<std::string> args = {},
                  std::function<void(engine::Runtime&)> afterFrame = nullptr) const {
    ScriptedRun run;
    std::vector<std::string> all = {"--headless", "--seed", "1", "--frames", std::to_string(frames),
                                    "--data-dir", dataDir_.str()};
    all.insert(all.end(), args.begin(), args.end());
    tumbleberry::ParsedOptions parsed = tumbleberry::ParseOptions(all);
    if (!parsed.error.empty()) {
      run.status = 2;
      run.errors = parsed.error;
      return run;
    }
    engine::InputScript parsedScript;
    std::string error;
    if (!engine::InputScript::Parse(script, "script", parsedScript, error)) {
      run.status = 2;
      run.errors = error;
      return run;
    }
    std::ostringstream trace, out, err;
    tumbleberry::GameRunIo io;
    io.script = &parsedScript;
    io.trace = &trace;
    io.out = &out;
    io.err = &err;
    io.afterFrame = std::move(afterFrame);
    engine::Resources::SetRoot(TB_SOURCE_ASSETS);
    engine::SetLogQuiet(true);
    run.status = tumbleberry::RunGame(parsed.options, io);
    engine::SetLogQuiet(false);
    run.trace = trace.str();
    run.errors = err.str();
    return run;
  }
  const TempDir& dataDir() const { return dataDir_; }

 private:
  TempDir dataDir_;
};

}  // namespace testing_support
