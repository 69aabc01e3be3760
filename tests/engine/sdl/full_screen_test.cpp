/*
 * Checks, from the X server's own picture, that the game fills the screen in full-screen mode and
 * takes the right size as a window. Each test starts an XScreen, forces SDL onto x11, and opens a
 * Game whose camera paints its whole view green, so green pixels mark the view and black ones the
 * bars or the bare root window. After every change of mode or size the game must Run before the
 * screen is read, since the server acts on the change only later.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "XScreen.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/support/KeepGlDriver.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;

namespace {

bool Green(const uint8_t* p) { return p[0] < 60 && p[1] > 200 && p[2] < 60; }
bool Black(const uint8_t* p) { return p[0] < 20 && p[1] < 20 && p[2] < 20; }

// Each match adds 1, so the result is the game's visible area in pixels.
long GreenPixels(const xtest::Capture& c) {
  long n = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) n += Green(c.at(x, y));
  return n;
}

// The whole letterboxed view of a full-screen game, and nothing outside it.
void ExpectWholeView(const xtest::Capture& c, int w, int h, const std::string& when) {
  // The asserts come before any pixel is read because Capture::at checks no bounds; an empty
  // capture has width 0 and ends here. They leave only this helper, and the calling test goes on.
  SCOPED_TRACE(when);
  ASSERT_EQ(c.width, w);
  ASSERT_EQ(c.height, h);
  Letterbox box = Letterbox::ForWindow(w, h);
  // The corners are read 3 px inside the view, so rounding at its edges does not matter. On
  // 1024x768 the view is 1024x576 with bars of 96, so the points lie at x 3 and 1020, y 99 and
  // 668.
  int x0 = static_cast<int>(box.x) + 3, y0 = static_cast<int>(box.y) + 3;
  int x1 = static_cast<int>(box.x + box.width) - 4, y1 = static_cast<int>(box.y + box.height) - 4;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {w / 2, h / 2}})
    EXPECT_TRUE(Green(c.at(x, y))) << "view pixel " << x << "," << y << " is not the game's";
  // A screen of the view's own shape has no bars, and its edge pixels belong to the game, so black
  // is expected only where a bar is at least 2 px thick.
  if (box.y >= 2) {
    EXPECT_TRUE(Black(c.at(w / 2, 0)));
  }
  if (box.x >= 2) {
    EXPECT_TRUE(Black(c.at(0, h / 2)));
  }
  // The five points could miss a gap between them or green outside the view; the total catches
  // both. For 1024x576 it is 589824, give or take 5898.
  EXPECT_NEAR(GreenPixels(c), box.width * box.height, box.width * box.height * 0.01);
}

// Opens the platform on its own Runtime with a 960x540 window size and one green camera. A failed
// open is kept in open() and error() for the test to assert on, because a constructor cannot use
// ASSERT. The destructor closes the platform while the Runtime it was opened with is still alive.
class Game {
 public:
  explicit Game(bool fullScreen) {
    platform_ = MakeSdlPlatform();
    PlatformOptions opt;
    opt.width = 960;
    opt.height = 540;
    opt.fullScreen = fullScreen;
    opt.vsync = false;
    opt.targetFps = 0;
    std::string error;
    open_ = platform_->Open(rt_, opt, error);
    error_ = error;
    if (open_) testing_support::KeepGlDriverLoaded();
    if (open_) rt_.CreateObject("cam")->AddComponent<Camera>().backgroundColor = {0, 1, 0, 1};
  }
  ~Game() { platform_->Close(); }
  bool open() const { return open_; }
  const std::string& error() const { return error_; }
  // Enough frames for the X server to act on the window's changes.
  void Run() {
    // 12 frames with 20 ms after each give the server at least 240 ms.
    for (int i = 0; i < 12; ++i) {
      platform_->PumpEvents();
      rt_.Frame(platform_->FrameTime());
      platform_->Present();
      usleep(20000);
    }
  }

 private:
  Runtime rt_;
  std::unique_ptr<Platform> platform_;
  bool open_ = false;
  std::string error_;
};

struct ScreenCase {
  int width, height;
};

// googletest finds this by the argument's namespace, so it must stay beside ScreenCase; failures
// then show 1024x768 rather than raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class FullScreen : public ::testing::TestWithParam<std::tuple<ScreenCase, bool>> {};

// The X server's own picture, at every common shape of screen, with and
// without a window manager: full screen at start, a window, and full screen
// again during play, each as a player sees it.
TEST_P(FullScreen, FillsTheScreenAtStartAndWhenSwitchedDuringPlay) {
  auto [size, withManager] = GetParam();
  if (!xtest::OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb";
  if (withManager && !xtest::OnPath("openbox")) GTEST_SKIP() << "no openbox";
  // Under a busy parallel run a case with openbox has stalled past the
  // suite's timeout while passing in seconds alone; run them on purpose.
  if (withManager && !std::getenv("TB_WM_TESTS")) GTEST_SKIP() << "set TB_WM_TESTS=1 for the window-manager cases";
  xtest::XScreen screen(size.width, size.height);
  ASSERT_TRUE(screen.ok());
  if (withManager) {
    ASSERT_TRUE(screen.StartWindowManager());
  }
  // SDL reads this when its video starts, so it must be set before the game opens.
  testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  {
    Game game(true);
    ASSERT_TRUE(game.open()) << game.error();
    game.Run();
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), size.width);
    EXPECT_EQ(Screen::height(), size.height);
    EXPECT_EQ(Screen::desktopSize(), (Resolution{size.width, size.height}));
    ExpectWholeView(screen.Shoot(), size.width, size.height, "full screen at start");

    Screen::SetFullScreen(false);
    game.Run();
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 960);
    xtest::Capture window = screen.Shoot();
    EXPECT_TRUE(Green(window.at(size.width / 2, size.height / 2)));
    // A 960x540 window in the middle of the smallest screen, 1024x768, leaves 32 px at the sides
    // and 114 above and below, so this corner must show the bare root window.
    EXPECT_TRUE(Black(window.at(2, 2)));
    EXPECT_NEAR(GreenPixels(window), 960 * 540, 960 * 540 * 0.01);

    Screen::SetFullScreen(true);
    game.Run();
    ExpectWholeView(screen.Shoot(), size.width, size.height, "full screen again");
  }
}

// Test names may hold only letters, digits and underscores and must differ, hence 1024x768_bare
// and 1024x768_openbox.
std::string ScreenName(const ::testing::TestParamInfo<std::tuple<ScreenCase, bool>>& info) {
  auto [size, withManager] = info.param;
  return std::to_string(size.width) + "x" + std::to_string(size.height) + (withManager ? "_openbox" : "_bare");
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreen,
                         ::testing::Combine(::testing::Values(ScreenCase{1024, 768}, ScreenCase{1920, 1080},
                                                              ScreenCase{2560, 1440}),
                                            ::testing::Bool()),
                         ScreenName);

// A window size set in full screen is remembered at once but changes the picture only after full
// screen ends.
TEST(WindowSize, SetWhileFullScreenTakesEffectWhenItEnds) {
  if (!xtest::OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb";
  xtest::XScreen screen(1280, 720);
  ASSERT_TRUE(screen.ok());
  testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  {
    Game game(true);
    ASSERT_TRUE(game.open()) << game.error();
    game.Run();
    Screen::SetWindowSize(640, 360);
    game.Run();
    EXPECT_EQ(Screen::width(), 1280);  // still full screen
    EXPECT_EQ(Screen::windowSize(), (Resolution{640, 360}));
    Screen::SetFullScreen(false);
    game.Run();
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_NEAR(GreenPixels(screen.Shoot()), 640 * 360, 640 * 360 * 0.01);
    // Larger than the monitor: the window fits it instead of hanging off it.
    Screen::SetWindowSize(4000, 3000);
    game.Run();
    // Each side is limited by itself: keeping the 4:3 shape of 4000x3000 would give 960x720
    // instead.
    EXPECT_EQ(Screen::windowSize(), (Resolution{1280, 720}));
    EXPECT_FALSE(Screen::resolutions().empty());
    EXPECT_EQ(Screen::resolutions().front(), Screen::desktopSize());
  }
}

}  // namespace
