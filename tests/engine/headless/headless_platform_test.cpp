/*
 * Checks that the headless platform runs the engine's input, screen and drawing systems without a
 * window. Two tests open the platform on a fresh Runtime and drive it by hand, one through whole
 * frames and one through the Screen settings. The last test plays one small scene twice, first
 * through the platform and then through a DrawSystem that hands its lists to a Recorder, and
 * compares the results frame by frame. Both runs take their art and scene from the same helpers
 * and must step by the same frame time, or the lists would drift apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// At 5 fps each frame of "blink" lasts 0.2 s, which is 12 steps of 1/60 s. A run of 15 steps
// reaches 0.25 s and so ends on the second frame.
const char* kArt = R"({
  "sprites": { "a": { "file": "a.svg", "size": [2, 2] }, "b": { "file": "b.svg", "size": [1, 3] } },
  "animations": { "blink": { "states": { "On": { "frames": ["a", "b"], "fps": 5 } } } }
})";

ArtManifest Art() {
  ArtManifest art;
  std::string error;
  art.Parse(kArt, "/art", error);
  return art;
}

// The same small scene for any backend: an animated sprite, a flipped one and a HUD bar.
void BuildScene(Runtime& rt) {
  auto* hero = rt.CreateObject("hero");
  hero->transform().localPosition = {-3, 2, 0};
  // The higher order puts the hero after the other sprite in the draw list. The last test relies
  // on this when it looks for the changing sprite in items[1].
  hero->AddComponent<SpriteRenderer>().sortingOrder = 2;
  hero->AddComponent<Animator>().SetController("blink");
  auto& other = rt.CreateObject("other")->AddComponent<SpriteRenderer>();
  other.sprite = "b";
  other.flipX = true;
  other.color = {1, 0.5f, 0.5f, 0.75f};
  auto* canvas = rt.CreateObject("canvas");
  canvas->AddComponent<Canvas>();
  auto* bar = rt.CreateObject("bar", canvas);
  bar->AddComponent<RectTransform>().sizeDelta = {300, 20};
  bar->AddComponent<Image>().fillAmount = 0.5f;
}

// Keeps a copy of each list it is handed, because the reference is only lent for the call. The
// comparison needs one entry per frame.
struct Recorder : DrawBackend {
  std::vector<DrawList> frames;
  void Draw(const DrawList& list, const ArtManifest&) override { frames.push_back(list); }
};

TEST(HeadlessPlatform, RunsTheSameSystemsOnAFixedClock) {
  Runtime rt;
  auto platform = MakeHeadlessPlatform();
  std::string error;
  ASSERT_TRUE(platform->Open(rt, PlatformOptions{}, error)) << error;
  EXPECT_TRUE(platform->isHeadless());
  ASSERT_NE(rt.GetSystem<Input>(), nullptr);
  ASSERT_NE(rt.GetSystem<DrawSystem>(), nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(platform->PumpEvents());
    EXPECT_FLOAT_EQ(platform->FrameTime(), 1.f / 60);
    rt.Frame(platform->FrameTime());
    platform->Present();
  }
  // Three steps of 1/60 s add up to 0.05 s however long the loop really took; the tolerance
  // absorbs float rounding.
  EXPECT_NEAR(rt.time().unscaledTime, 3.f / 60, 1e-6f);
  EXPECT_FALSE(platform->SaveScreenshot("/tmp/never.png", error));
  EXPECT_NE(error.find("headless"), std::string::npos);
  platform->Close();
}

TEST(HeadlessPlatform, ScreenSettingsAreRemembered) {
  Runtime rt;
  auto platform = MakeHeadlessPlatform();
  std::string error;
  PlatformOptions opt;
  opt.width = 1280;
  opt.height = 720;
  ASSERT_TRUE(platform->Open(rt, opt, error));
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_FALSE(Screen::resolutions().empty());
  // Full screen covers the desktop, whatever the window's size, as a real one does.
  Screen::SetResolution(1600, 900, true);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_EQ(Screen::width(), Screen::desktopSize().width);
  EXPECT_EQ(Screen::height(), Screen::desktopSize().height);
  EXPECT_EQ(Screen::resolutions().front(), Screen::desktopSize());
  // The requested 1600x900 is kept as the window size while width() and height() report the
  // desktop. Leaving full screen brings it back, hence the height of 900 below.
  EXPECT_EQ(Screen::windowSize(), (Resolution{1600, 900}));
  Screen::SetFullScreen(false);
  EXPECT_EQ(Screen::height(), 900);
  Screen::SetWindowSize(1366, 768);
  EXPECT_EQ(Screen::width(), 1366);
  // A size with a zero side is refused as a whole, so the 1366 set before stays.
  Screen::SetWindowSize(0, 10);
  EXPECT_EQ(Screen::width(), 1366);
  Screen::SetResolution(1600, 900, true);
  Screen::SetVSync(false);
  Screen::SetTargetFrameRate(30);
  EXPECT_FALSE(Screen::vSync());
  EXPECT_EQ(Screen::targetFrameRate(), 30);
  EXPECT_NEAR(Screen::letterbox().scale, 1.f, 1e-5f);
}

TEST(HeadlessPlatform, BuildsTheListAWindowWouldDraw) {
  const int kFrames = 15;  // past the first frame change at 0.2 s
  std::vector<DrawList> headless;
  {
    Runtime rt;
    auto platform = MakeHeadlessPlatform();
    std::string error;
    ASSERT_TRUE(platform->Open(rt, PlatformOptions{}, error));
    auto* draw = rt.GetSystem<DrawSystem>();
    draw->SetArt(Art());
    BuildScene(rt);
    for (int i = 0; i < kFrames; ++i) {
      rt.Frame(platform->FrameTime());
      // The list is copied out here, as the runtime and its DrawSystem end with this block, before
      // the second runtime is made.
      headless.push_back(draw->drawList());
    }
  }
  // Shared ownership lets the recorded frames outlive the runtime that fills them.
  auto rec = std::make_shared<Recorder>();
  {
    Runtime rt;
    rt.AddSystem(std::make_unique<Input>());
    rt.AddSystem(std::make_unique<DrawSystem>(rec)).SetArt(Art());
    BuildScene(rt);
    // This step has to equal the platform's FrameTime, since the animation advances by it.
    for (int i = 0; i < kFrames; ++i) rt.Frame(1.f / 60);
  }
  ASSERT_EQ(rec->frames.size(), headless.size());
  for (size_t f = 0; f < headless.size(); ++f) {
    SCOPED_TRACE(f);
    const auto& a = headless[f].items;
    const auto& b = rec->frames[f].items;
    // The two sprites and the bar give three items. This stops the test before the indexing below
    // could run past the end.
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].sprite, b[i].sprite);
      EXPECT_EQ(a[i].color, b[i].color);
      EXPECT_EQ(a[i].layer, b[i].layer);
      EXPECT_EQ(a[i].order, b[i].order);
      // Corners are compared exactly: the same steps on the same scene should give identical
      // floats, not merely close ones.
      for (int k = 0; k < 4; ++k) EXPECT_EQ(a[i].quad[k], b[i].quad[k]);
      EXPECT_EQ(a[i].u1, b[i].u1);
    }
  }
  // The animation moved on between the first and last frame in both.
  EXPECT_NE(headless.front().items[1].sprite, headless.back().items[1].sprite);
}

}  // namespace
