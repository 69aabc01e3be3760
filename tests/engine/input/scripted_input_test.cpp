/*
 * Runs ScriptedInput for a few frames and checks in which frame each scripted step becomes
 * visible. Two tests build a Runtime, where a Reader component turns what Input::Current() reports
 * into one text line per frame, compared with a full expected log. They differ in the order in
 * which the script and the Input join the runtime, which decides whether a step shows on time or a
 * frame late. The last test calls BeginFrame by hand and looks only at when callbacks run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/headless/ScriptedInput.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Writes down, per frame, what the game would have seen.
struct Reader : Component {
  // Borrowed from the test; Update writes through it, so the vector must be alive whenever a frame
  // runs.
  std::vector<std::string>* log;
  explicit Reader(std::vector<std::string>* l) : log(l) {}
  void Update() override {
    const Input& in = Input::Current();
    std::string line = std::to_string(Time::frameCount()) + ":";
    if (in.GetButtonDown("key1_dash")) line += " dash down";
    if (in.GetButtonUp("key1_dash")) line += " dash up";
    if (in.GetButtonDown("joy2_smash")) line += " pad smash";
    // An axis at exactly 0 adds nothing. For 0.7, to_string gives "0.700000", which is cut to
    // "0.70".
    if (float h = in.GetAxisRaw("joy2_hor")) line += " hor " + std::to_string(h).substr(0, 4);
    if (!in.JoystickNames()[1].empty()) line += " [" + in.JoystickNames()[1] + "]";
    log->push_back(line);
  }
};

TEST(ScriptedInput, StepsShowInTheFrameTheyAreScriptedFor) {
  Runtime rt;
  // The script needs a reference to the Input but must be added first, so the Input is built up
  // front. Moving the unique_ptr later leaves the object where it is, and both references stay
  // valid.
  auto inputSystem = std::make_unique<Input>();
  Input& input = *inputSystem;
  // Order matters: the script queues in its BeginFrame, the Input applies in its own.
  auto& script = rt.AddSystem(std::make_unique<ScriptedInput>(input));
  rt.AddSystem(std::move(inputSystem));
  std::vector<std::string> log;
  rt.CreateObject("reader")->AddComponent<Reader>(&log);

  script.Tap(2, Key::K);
  script.Connect(3, 2, "Pad");
  script.PadAxis(4, 2, 0, 0.7f);
  script.PadButton(4, 2, 2, true);
  script.PadButton(5, 2, 2, false);
  // Frame 5 is expected without "hor", so a deflection as small as 0.1 has to read as exactly 0.
  script.PadAxis(5, 2, 0, 0.1f);
  script.Press(6, Key::K);
  script.Release(6, Key::K);  // same frame: still one frame down, one frame up
  script.Disconnect(8, 2);
  int stepsRun = 0;
  script.At(8, [&](Input& in) {
    ++stepsRun;
    EXPECT_EQ(&in, &input);
  });

  for (int i = 0; i < 9; ++i) rt.Frame(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "1:",
                     "2: dash down",
                     "3: dash up [Pad]",
                     "4: pad smash hor 0.70 [Pad]",
                     "5: [Pad]",
                     "6: dash down [Pad]",
                     "7: dash up [Pad]",
                     "8:",
                     "9:",
                 }));
  EXPECT_EQ(stepsRun, 1);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(script.frame(), 9);
}

TEST(ScriptedInput, AddedAfterTheInputItShowsLateAndSaysSo) {
  const std::string logPath = std::string(TB_BINARY_DIR) + "/scripted_input_order.log";
  // A file left by an earlier run could already hold the warning and let the search below succeed.
  std::remove(logPath.c_str());
  SetLogQuiet(true);
  ASSERT_TRUE(SetLogFile(logPath));
  {
    Runtime rt;
    Input& input = rt.AddSystem(std::make_unique<Input>());
    auto& script = rt.AddSystem(std::make_unique<ScriptedInput>(input));
    // Input has already begun frame 2 when the script queues this press, so it shows in frame 3.
    script.Press(2, Key::K);
    std::vector<std::string> log;
    rt.CreateObject("reader")->AddComponent<Reader>(&log);
    for (int i = 0; i < 3; ++i) rt.Frame(1.f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"1:", "2:", "3: dash down"}));
  }
  SetLogFile("");
  SetLogQuiet(false);
  std::ifstream file(logPath);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("ScriptedInput runs after the Input system"), std::string::npos) << text.str();
}

TEST(ScriptedInput, StepsForAFramePastRunAtTheNextOne) {
  Input input;
  ScriptedInput script(input);
  std::vector<long> ranAt;
  // While frame 2 runs, the callback asks for frame 1, which has gone by. That step must neither
  // be lost nor run at once, but in frame 3; the fourth BeginFrame shows that it does not repeat.
  script.At(2, [&](Input&) {
    ranAt.push_back(script.frame());
    script.At(1, [&](Input&) { ranAt.push_back(script.frame()); });
  });
  for (int i = 0; i < 4; ++i) script.BeginFrame();
  EXPECT_EQ(ranAt, (std::vector<long>{2, 3}));
}

}  // namespace
