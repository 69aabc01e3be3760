// Gamepads plugged in and pulled out every few frames on each menu screen,
// with keys held and pad buttons and sticks pressed all the while: nothing
// crashes, nothing stays held once let go, and the screen still answers.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "input/Controller.h"
#include "tests/support/ScriptedGame.h"

namespace {

using testing_support::ScriptedGame;
using testing_support::ScriptedRun;

constexpr long kStormFrom = 5, kStormTo = 360, kLetGo = 370, kAnswer = 560;

// Down (key set 2) and J (key set 1) are held through the storm; the pads
// press buttons and push sticks that are not the menus' confirm or back.
std::string StormScript(unsigned seed) {
  std::mt19937 random(seed);
  std::string s = std::to_string(kStormFrom) + " key down Down\n" + std::to_string(kStormFrom) + " key down J\n";
  bool connected[5] = {};
  const int buttons[] = {2, 4, 5, 9};
  for (long f = kStormFrom; f < kStormTo;) {
    f += 2 + static_cast<long>(random() % 5);
    int pad = 1 + static_cast<int>(random() % 4);
    s += std::to_string(f) + " pad " + std::to_string(pad) + (connected[pad] ? " unplug\n" : " plug\n");
    connected[pad] = !connected[pad];
    for (int p = 1; p <= 4; ++p) {
      if (!connected[p]) continue;
      std::string at = std::to_string(f) + " pad " + std::to_string(p);
      s += at + (random() % 2 ? " down " : " up ") + std::to_string(buttons[random() % 4]) + "\n";
      s += at + " axis " + std::to_string(random() % 2) + " " + std::to_string(static_cast<int>(random() % 3) - 1) + "\n";
    }
  }
  std::string letGo = std::to_string(kLetGo);
  s += letGo + " key up Down\n" + letGo + " key up J\n";
  for (int p = 1; p <= 4; ++p) {
    if (!connected[p]) continue;
    for (int b : buttons) s += letGo + " pad " + std::to_string(p) + " up " + std::to_string(b) + "\n";
    for (int a : {0, 1}) s += letGo + " pad " + std::to_string(p) + " axis " + std::to_string(a) + " 0\n";
  }
  return s;
}

// Anything the game still reads as held: keys, pad buttons, sticks, and the
// controllers' own directions built on them.
std::string HeldInput(engine::Runtime& rt) {
  std::string held;
  if (auto* in = rt.GetSystem<engine::Input>(); in && in->AnyKey()) held += "a key or button; ";
  if (auto* in = rt.GetSystem<engine::Input>())
    for (int p = 1; p <= engine::Input::kMaxPads; ++p)
      for (int a = 0; a < engine::Input::kStickAxes; ++a)
        if (in->GetJoystickAxis(p, a) != 0) held += "pad " + std::to_string(p) + " axis " + std::to_string(a) + "; ";
  if (auto* gd = tumbleberry::GameData::instance)
    for (const auto& c : gd->controllers)
      if (c && (c->GetAxisRaw(tumbleberry::Controller::HORIZONTAL) || c->GetAxisRaw(tumbleberry::Controller::VERTICAL)))
        held += "controller " + std::to_string(c->id) + " direction; ";
  return held;
}

struct StormCase {
  const char* scene;
  const char* answer;  // the key tapped once the storm is over
  std::vector<std::string> scenes;
};

// A failing case names its screen rather than printing the case's bytes.
void PrintTo(const StormCase& c, std::ostream* os) { *os << c.scene; }

// One screen each, so the screens' storms run in parallel shards.
class MenuHotPlugStorm : public ::testing::TestWithParam<StormCase> {};

TEST_P(MenuHotPlugStorm, TheScreenLivesThroughItAndAnswersAfterwards) {
  const StormCase& c = GetParam();
  ScriptedGame game;
  std::string droppedHeldKey, stuck;
  auto look = [&](engine::Runtime& rt) {
    long frame = rt.time().frameCount;
    auto* in = rt.GetSystem<engine::Input>();
    if (in && frame > kStormFrom && frame < kLetGo && !in->GetKey(engine::Key::Down) && droppedHeldKey.empty())
      droppedHeldKey = "frame " + std::to_string(frame);
    if (frame > kLetGo + 1 && frame < kAnswer && stuck.empty()) {
      std::string held = HeldInput(rt);
      if (!held.empty()) stuck = "frame " + std::to_string(frame) + ": " + held;
    }
  };
  ScriptedRun run = game.Run(StormScript(16) + std::to_string(kAnswer) + " key tap " + c.answer + "\n",
                             kAnswer + 200, {"--scene", c.scene}, look);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(droppedHeldKey, "") << "a plug or unplug let go of a held key";
  EXPECT_EQ(stuck, "") << "still held after everything was let go";
  EXPECT_EQ(run.Scenes(), c.scenes);
  EXPECT_GT(run.FrameOf(c.scenes.back(), c.scenes.back() == c.scene ? 1 : 0), kAnswer) << "the answer came from the storm";
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuHotPlugStorm,
    ::testing::Values(
        // The title takes the held keys as its "press any key" and the storm goes on over the main menu.
        StormCase{"Title", "L", {"Title", "MainMenu", "Title"}}, StormCase{"MainMenu", "L", {"MainMenu", "Title"}},
        StormCase{"Options", "L", {"Options", "MainMenu"}},
        StormCase{"BattleSettings", "L", {"BattleSettings", "MainMenu"}},
        // A controller change makes team select wait 1.8 s before it reads input again.
        StormCase{"TeamSelect", "Escape", {"TeamSelect", "BattleSettings"}},
        StormCase{"StageSelect", "L", {"StageSelect", "BattleSettings"}},
        StormCase{"Gallery", "L", {"Gallery", "MainMenu"}}, StormCase{"Credits", "Escape", {"Credits", "MainMenu"}}),
    [](const ::testing::TestParamInfo<StormCase>& info) { return std::string(info.param.scene); });

}  // namespace
