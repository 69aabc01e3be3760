/*
 * Checks how on-screen controls turn finger touches into match calls. The fixture lays out a
 * TouchControls with a stick and buttons at fixed canvas points, and its handlers write words into
 * a log. Step hands one frame of touches straight to Process and returns what was logged, so
 * finger ids and held state carry over between the steps of a test. Two tests do without Step: one
 * runs real frames to see when the pictures show, the other checks the window to canvas mapping.
 */
#include <string>
#include <vector>

#include "presentation/hud/TouchControls.h"
#include "tests/presentation/LookFixture.h"

namespace look_test {
namespace {

using namespace tumbleberry;
using engine::Touch;
using engine::Vec2;

// Controls laid out by hand, and a log of the calls they make.
class TouchTest : public LookTest {
 protected:
  TouchTest() {
    engine::GameObject* o = rt_.CreateObject("Touch");
    tc = &o->AddComponent<TouchControls>();
    tc->stickCentre = {-700, -300};
    tc->stickRadius = 100;
    const Vec2 at[TouchControls::BUTTONS] = {{500, -400}, {700, -300}, {700, -100}, {0, -480}};
    for (int i = 0; i < TouchControls::BUTTONS; ++i) {
      engine::GameObject* b = rt_.CreateObject("Button", o);
      tc->buttons[i].obj = b;
      tc->buttons[i].centre = at[i];
      // The centres lie at least 200 apart, so circles of 80 do not overlap and a touch on a
      // centre can hit just that button.
      tc->buttons[i].radius = 80;
    }
    tc->handlers.joyMoveStart = [this] { log.push_back("start"); };
    tc->handlers.joyMove = [this](Vec2 d) { log.push_back("move " + Dir(d)); };
    tc->handlers.joyMoveEnd = [this] { log.push_back("end"); };
    tc->handlers.dash = [this] { log.push_back("dash"); };
    tc->handlers.smashDown = [this] { log.push_back("smash down"); };
    tc->handlers.smashUp = [this] { log.push_back("smash up"); };
    tc->handlers.ultra = [this] { log.push_back("ultra"); };
    tc->handlers.pause = [this] { log.push_back("pause"); };
    // Read through the callback at call time, so a test opens the menu by setting the flag between
    // two steps.
    tc->paused = [this] { return menu; };
  }

  // Whole tenths keep float noise out of the comparison: 0.5 becomes 5 and a full-length 1 becomes
  // 10.
  static std::string Dir(Vec2 d) {
    auto r = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 10))); };
    return r(d.x) + "," + r(d.y);
  }
  // One frame of touches; returns the calls it made.
  std::vector<std::string> Step(std::vector<CanvasTouch> touches) {
    log.clear();
    tc->Process(touches);
    return log;
  }

  TouchControls* tc = nullptr;
  std::vector<std::string> log;
  bool menu = false;
};

using Log = std::vector<std::string>;

TEST_F(TouchTest, TheStickSendsItsDirectionUntilLetGo) {
  EXPECT_EQ(Step({{0, {-650, -300}, Touch::Began}}), (Log{"start", "move 5,0"}));
  // Beyond the rim the direction keeps length one; inside the dead zone it is zero.
  EXPECT_EQ(Step({{0, {-700, -100}, Touch::Moved}}), (Log{"move 0,10"}));
  // 10 of the 100 radius is 0.1, which falls in the dead zone; the stick stays held and reports
  // zero instead of ending.
  EXPECT_EQ(Step({{0, {-690, -300}, Touch::Moved}}), (Log{"move 0,0"}));
  EXPECT_TRUE(tc->stickHeld());
  EXPECT_EQ(Step({{0, {-690, -300}, Touch::Ended}}), (Log{"end"}));
  EXPECT_FALSE(tc->stickHeld());
  // A touch far from the stick and every button does nothing.
  EXPECT_EQ(Step({{1, {0, 200}, Touch::Began}}), Log{});
}

TEST_F(TouchTest, ButtonsActWhenPressedAndSmashAlsoWhenReleased) {
  struct Case {
    Vec2 at;
    Log down, up;
  };
  const Case cases[] = {
      {{500, -400}, {"dash"}, {}},
      {{700, -300}, {"smash down"}, {"smash up"}},
      {{700, -100}, {"ultra"}, {}},
      {{0, -480}, {"pause"}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Step({{3, c.at, Touch::Began}}), c.down);
    EXPECT_EQ(Step({{3, c.at, Touch::Stationary}}), Log{});
    // The lifted finger must be forgotten here, since the next case presses with the same id 3.
    EXPECT_EQ(Step({{3, c.at, Touch::Ended}}), c.up);
  }
}

TEST_F(TouchTest, TwoThumbsMoveAndSmashAtOnceAndALostTouchCountsAsLifted) {
  EXPECT_EQ(Step({{0, {-600, -300}, Touch::Began}, {1, {700, -300}, Touch::Began}}),
            (Log{"start", "move 10,0", "smash down"}));
  // The platform dropped both fingers without an Ended phase.
  EXPECT_EQ(Step({}), (Log{"end", "smash up"}));
}

TEST_F(TouchTest, AHiddenUltraButtonAndTheMenuKeepTheirTouchesFromTheMatch) {
  tc->buttons[TouchControls::ULTRA].obj.get()->SetActive(false);
  EXPECT_EQ(Step({{0, {700, -100}, Touch::Began}}), Log{});
  // Lifts the finger from the hidden button first, so the menu steps start with no touch held.
  Step({});
  menu = true;
  EXPECT_EQ(Step({{1, {500, -400}, Touch::Began}}), Log{});
  EXPECT_EQ(Step({{2, {-700, -300}, Touch::Began}}), Log{});
  // Only the pause button answers in the menu, to resume.
  EXPECT_EQ(Step({{3, {0, -480}, Touch::Began}}), Log{"pause"});
}

TEST_F(TouchTest, TheControlsShowOnATouchScreenOrWhenAskedFor) {
  engine::GameObject* pictures = rt_.CreateObject("Pictures", &tc->gameObject());
  tc->group = pictures;
  struct Case {
    bool device, forced, shown;
  };
  for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, false, false},
                 Case{false, true, true}, Case{true, true, true}, Case{false, false, false}}) {
    input_->SetTouchSupported(c.device);
    TouchControls::forceShow = c.forced;
    Frames(1);
    EXPECT_EQ(tc->shown(), c.shown) << c.device << c.forced;
    EXPECT_EQ(pictures->activeSelf(), c.shown);
  }
  // The flag is static and would otherwise stay set for later tests in the same process.
  TouchControls::forceShow = false;
}

TEST_F(TouchTest, WindowPixelsMapToCanvasPixelsAroundTheCentre) {
  // The window point counts from the top left with y down, the canvas point from the middle with y
  // up: (0, 0) gives -960 and 540.
  Vec2 c = WindowToCanvas({960, 540});
  EXPECT_NEAR(c.x, 0, 1e-3f);
  EXPECT_NEAR(c.y, 0, 1e-3f);
  c = WindowToCanvas({0, 0});
  EXPECT_NEAR(c.x, -960, 1e-3f);
  EXPECT_NEAR(c.y, 540, 1e-3f);
}

}  // namespace
}  // namespace look_test
