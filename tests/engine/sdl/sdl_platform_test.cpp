#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PngRead.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/sdl/SdlPlatform.h"
#include "tests/support/KeepGlDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using namespace engine;

// fontconfig keeps a few bytes of its caches for the life of the process;
// that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

namespace {

// Red on the left half, blue on the right, so a flip shows.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <rect x="0" y="0" width="32" height="64" fill="#ff0000"/><rect x="32" y="0" width="32" height="64" fill="#0000ff"/>
</svg>)";

using pngtest::Pixels;

Pixels ReadPng(const std::string& path) { return pngtest::Read(path); }

// Opens a 960 x 720 window (letterboxed: bars of 90 px above and below),
// draws a flipped two-colour square on green and a white text, and saves a screenshot.
class SdlScene {
 public:
  bool Open(std::string& error) {
    dir_ = temp_.str();
    temp_.Write("art/square.svg", kSvg);
    temp_.Write("art/manifest.json", R"({"sprites": {"square": {"file": "square.svg", "size": [4, 4]}}})");
    platform_ = MakeSdlPlatform();
    PlatformOptions opt;
    opt.width = 960;
    opt.height = 720;
    opt.vsync = false;
    opt.targetFps = 0;
    if (!platform_->Open(rt_, opt, error)) return false;
    if (!rt_.GetSystem<DrawSystem>()->LoadArt(dir_, error)) return false;
    auto& cam = rt_.CreateObject("cam")->AddComponent<Camera>();
    cam.backgroundColor = {0, 1, 0, 1};
    square_ = &rt_.CreateObject("square")->AddComponent<SpriteRenderer>();
    square_->sprite = "square";
    auto* canvas = rt_.CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    auto* label = rt_.CreateObject("label", canvas);
    auto& r = label->AddComponent<RectTransform>();
    r.sizeDelta = {800, 200};
    r.SetAnchoredPosition({0, 300});
    auto& t = label->AddComponent<Text>();
    t.text = "HELLO <color=#FFFF00>WORLD</color>";
    t.fontSize = 100;
    t.bold = true;
    t.alignment = TextAnchor::MiddleCenter;
    t.outlineSize = 4;
    return true;
  }
  Pixels Shoot(bool flip, const std::string& name) {
    square_->flipX = flip;
    for (int i = 0; i < 3; ++i) {
      platform_->PumpEvents();
      rt_.Frame(platform_->FrameTime());
      platform_->Present();
    }
    std::string path = temp_.str() + "/" + name;
    std::string error;
    EXPECT_TRUE(platform_->SaveScreenshot(path, error)) << error;
    return ReadPng(path);
  }
  void Close() { platform_->Close(); }
  Platform& platform() { return *platform_; }

 private:
  testing_support::TempDir temp_;  // outlives the platform that reads from it
  Runtime rt_;
  std::unique_ptr<Platform> platform_;
  SpriteRenderer* square_ = nullptr;
  std::string dir_;
};

void CheckScene(SdlScene& scene, const std::string& prefix) {
  Pixels p = scene.Shoot(false, prefix + "_plain.png");
  ASSERT_EQ(p.w, 960u);
  ASSERT_EQ(p.h, 720u);
  EXPECT_TRUE(p.Near(480, 20, 0, 0, 0));     // bar above the view
  EXPECT_TRUE(p.Near(480, 700, 0, 0, 0));    // bar below
  EXPECT_TRUE(p.Near(100, 360, 0, 255, 0));  // the camera's colour
  // 4 units = 160 view px = 80 window px around the centre.
  EXPECT_TRUE(p.Near(460, 360, 255, 0, 0));
  EXPECT_TRUE(p.Near(500, 360, 0, 0, 255));
  // The text sits 300 canvas px above the centre: window y 210, across x 280..680.
  int white = 0, yellow = 0;
  for (int y = 170; y < 250; ++y)
    for (int x = 200; x < 760; ++x) {
      white += p.Near(x, y, 255, 255, 255);
      yellow += p.Near(x, y, 255, 255, 0) && !p.Near(x, y, 255, 255, 255);
    }
  EXPECT_GT(white, 200);
  EXPECT_GT(yellow, 200);

  Pixels f = scene.Shoot(true, prefix + "_flipped.png");
  EXPECT_TRUE(f.Near(460, 360, 0, 0, 255));
  EXPECT_TRUE(f.Near(500, 360, 255, 0, 0));
}

std::string VideoDriverSetting() {
  const char* v = std::getenv("SDL_VIDEODRIVER");
  return v ? v : "(unset)";
}

TEST(SdlPlatform, DrawsTheLetterboxedSceneOffscreen) {
  const std::string before = VideoDriverSetting();
  {
    // The dummy video driver needs no display: a software renderer draws into memory.
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlScene scene;
    std::string error;
    if (!scene.Open(error)) GTEST_SKIP() << "no SDL video here: " << error;
    EXPECT_FALSE(scene.platform().isHeadless());
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::letterbox().y, 90);
    CheckScene(scene, "sdl_dummy");
    scene.Close();
    std::string err;
    EXPECT_FALSE(scene.platform().SaveScreenshot(::testing::TempDir() + "/closed.png", err));
  }
  EXPECT_EQ(VideoDriverSetting(), before);
}

TEST(SdlPlatform, ScreenshotOfARealWindow) {
  // ./test runs the suites on a virtual screen (Xvfb); without any display there is no window to see.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  const std::string before = VideoDriverSetting();
  {
    // Whatever driver the other tests asked for, this one needs the real one.
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    SdlScene scene;
    std::string error;
    ASSERT_TRUE(scene.Open(error)) << "no window on DISPLAY " << std::getenv("DISPLAY") << ": " << error;
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    testing_support::KeepGlDriverLoaded();
    CheckScene(scene, "sdl_window");
    scene.Close();
  }
  EXPECT_EQ(VideoDriverSetting(), before);
}

TEST(SdlPlatform, TheWindowHasNoDepthBuffer) {
  // A window-sized buffer that the 2D renderer never uses.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
  testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  SdlScene scene;
  std::string error;
  ASSERT_TRUE(scene.Open(error)) << "no window on DISPLAY " << std::getenv("DISPLAY") << ": " << error;
  testing_support::KeepGlDriverLoaded();
  // The renderer's context is the current one; a renderer without GL has none.
  if (!SDL_GL_GetCurrentContext()) GTEST_SKIP() << "the renderer has no GL context";
  using GetIntegerv = void (*)(unsigned, int*);
  auto getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
  ASSERT_NE(getIntegerv, nullptr);
  constexpr unsigned kDepthBits = 0x0D56;
  int depth = -1;
  getIntegerv(kDepthBits, &depth);
  EXPECT_EQ(depth, 0);
  scene.Close();
}

}  // namespace
