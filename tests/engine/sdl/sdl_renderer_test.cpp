#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// A software renderer on the dummy video driver: no display needed.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    TTF_Init();
    window = SDL_CreateWindow("test", 0, 0, 960, 540, 0);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) GTEST_SKIP() << SDL_GetError();
    backend = std::make_shared<SdlRenderer>(r);
    draw = &rt.AddSystem(std::make_unique<DrawSystem>(backend));
    // A folder of its own: the suite's tests run side by side in separate processes.
    dir = temp.str();
    temp.Write("art/dot.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="5" fill="#fff"/></svg>)");
    temp.Write("art/wall.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="9"><rect width="16" height="9" fill="#248"/></svg>)");
    temp.Write("art/manifest.json",
               R"({"sprites": {"dot": {"file": "dot.svg", "size": [1, 1]}, "lost": {"file": "lost.svg"},
                           "wall": {"file": "wall.svg", "size": [16, 9]},
                           "soft": {"file": "dot.svg", "size": [1, 1], "raster": 0.5},
                           "blink_0": {"file": "dot.svg", "size": [1, 1]},
                           "blink_1": {"file": "dot.svg", "size": [2, 1]},
                           "blink_2": {"file": "lost.svg", "size": [1, 1]}},
               "animations": {"blink": {"states": {"open": {"frames": ["blink_0"]},
                                                   "shut": {"frames": ["blink_1", "blink_2"]}}}}})");
    std::string error;
    ASSERT_TRUE(draw->LoadArt(dir, error)) << error;
  }
  void TearDown() override {
    if (backend) backend->Shutdown();
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  testing_support::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
  Runtime rt;
  SDL_Window* window = nullptr;
  std::shared_ptr<SdlRenderer> backend;
  DrawSystem* draw = nullptr;
  testing_support::TempDir temp;
  std::string dir;
};

TEST_F(SdlRendererTest, RasterisesAgainOnlyWhenDrawnMuchLarger) {
  auto* o = rt.CreateObject("dot");
  o->AddComponent<SpriteRenderer>().sprite = "dot";
  struct Step {
    float scale;
    int rasters;
  } steps[] = {{1, 1}, {1.2f, 1}, {0.5f, 1}, {1.3f, 2}, {2.5f, 2}, {4, 3}, {3.5f, 3}, {7.5f, 3}, {1000, 4}, {2000, 4}};
  for (auto& s : steps) {
    SCOPED_TRACE(s.scale);
    o->transform().localScale = {s.scale, s.scale, 1};
    rt.Frame(1.f / 60);
    EXPECT_EQ(backend->sprites()->rasterCount(), s.rasters);
  }
}

TEST_F(SdlRendererTest, AnimationFramesAreRasterisedBeforeTheyShow) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  SetLogQuiet(true);
  ASSERT_NE(cache.Get(art, art.FindSprite("blink_0"), 40, 40), nullptr);
  cache.WaitIdle();
  // Every frame of the set, at the shown one's scale (another state's at
  // half of it until drawn); the missing one just fails.
  EXPECT_EQ(cache.rasterCount(), 2);
  cache.SetFrameWaitBudget(0);
  SDL_Texture* wide = cache.Get(art, art.FindSprite("blink_1"), 80, 40);
  ASSERT_NE(wide, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(wide, nullptr, nullptr, &w, &h);
  EXPECT_EQ(h, 20);
  cache.WaitIdle();
  wide = cache.Get(art, art.FindSprite("blink_1"), 80, 40);
  SDL_QueryTexture(wide, nullptr, nullptr, &w, &h);
  // Rasterised at 80 x 40; the texture keeps the round dot in its middle and a pixel around it.
  SpriteTextures::Crop c = cache.crop(art.FindSprite("blink_1"));
  EXPECT_NEAR(w / (c.u1 - c.u0), 80, 0.5f);
  EXPECT_NEAR(h / (c.v1 - c.v0), 40, 0.5f);
  EXPECT_EQ(w, 42);
  EXPECT_EQ(h, 40);
  EXPECT_EQ(cache.Get(art, art.FindSprite("blink_2"), 40, 40), nullptr);
  EXPECT_EQ(cache.rasterCount(), 3);
  SetLogQuiet(false);
}

TEST_F(SdlRendererTest, WithoutTimeToWaitAGrownSpriteKeepsItsTextureUntilTheLargerOneIsReady) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  int dot = art.FindSprite("dot");
  SDL_Texture* small = cache.Get(art, dot, 50, 50);
  ASSERT_NE(small, nullptr);
  cache.SetFrameWaitBudget(0);
  EXPECT_EQ(cache.Get(art, dot, 100, 100), small);
  cache.WaitIdle();
  ASSERT_EQ(cache.rasterCount(), 2);
  int w = 0, h = 0;
  SDL_QueryTexture(cache.Get(art, dot, 100, 100), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 200);  // room to keep growing
  EXPECT_EQ(h, 200);
}

TEST_F(SdlRendererTest, AResizedViewRasterisesAtExactlyItsNewSize) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  int dot = art.FindSprite("dot");
  auto side = [&](float px) {
    int w = 0, h = 0;
    SDL_QueryTexture(cache.Get(art, dot, px, px), nullptr, nullptr, &w, &h);
    cache.WaitIdle();
    SDL_QueryTexture(cache.Get(art, dot, px, px), nullptr, nullptr, &w, &h);
    return w;
  };
  cache.BeginFrame(1);
  EXPECT_EQ(side(60), 60);
  // 720p to 1080p: half as large again, not twice that.
  cache.BeginFrame(1.5f);
  EXPECT_EQ(side(90), 90);
  // And back: the large texture makes way for one of the size now drawn.
  cache.BeginFrame(1);
  EXPECT_EQ(side(60), 60);
  EXPECT_EQ(cache.textureBytes(), 60u * 60 * 4);
}

TEST_F(SdlRendererTest, PicturesAndSetsNoFrameDrewGiveTheirTexturesBack) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  SetLogQuiet(true);
  cache.BeginFrame(1);
  ASSERT_NE(cache.Get(art, art.FindSprite("blink_0"), 40, 40), nullptr);
  ASSERT_NE(cache.Get(art, art.FindSprite("dot"), 40, 40), nullptr);
  cache.WaitIdle();
  size_t all = cache.textureBytes();
  // Only the dot stays on screen; the set's other frame counts as shown with it.
  for (long f = 0; f < 2 * SpriteTextures::kIdleFrames; ++f) {
    cache.BeginFrame(1);
    cache.Get(art, art.FindSprite("dot"), 40, 40);
    if (f < SpriteTextures::kIdleFrames / 2) cache.Get(art, art.FindSprite("blink_0"), 40, 40);
  }
  EXPECT_EQ(cache.textureBytes(), 40u * 40 * 4);
  EXPECT_LT(cache.textureBytes(), all);
  // Drawn again, the set comes back.
  cache.SetFrameWaitBudget(SpriteTextures::kBlocking);
  EXPECT_NE(cache.Get(art, art.FindSprite("blink_0"), 40, 40), nullptr);
  cache.WaitIdle();
  EXPECT_EQ(cache.textureBytes(), all);
  SetLogQuiet(false);
}

TEST_F(SdlRendererTest, AFrameOfAnotherStateShowsAtOnceAndGoesBackToHalfSizeWhenLongNotDrawn) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  SetLogQuiet(true);
  int open = art.FindSprite("blink_0"), shut = art.FindSprite("blink_1");
  auto width = [&](int sprite) {
    int w = 0, h = 0;
    SDL_QueryTexture(cache.Get(art, sprite, 40, 40), nullptr, nullptr, &w, &h);
    return w;
  };
  cache.BeginFrame(1, &art);
  ASSERT_NE(cache.Get(art, open, 40, 40), nullptr);
  cache.WaitIdle();
  size_t ahead = cache.textureBytes();
  // Drawn with no time to wait: the half-size texture at once, then the full one.
  cache.SetFrameWaitBudget(0);
  int half = width(shut);
  cache.WaitIdle();
  int full = width(shut);
  EXPECT_GT(half, 0);
  EXPECT_LE(half, full / 2 + 1);
  size_t both = cache.textureBytes();
  EXPECT_GT(both, ahead);
  // The open eye shows every frame; the shut one no longer does.
  for (long f = 0; f < SpriteTextures::kShrinkFrames + 2 * SpriteTextures::kSweepFrames; ++f) {
    cache.BeginFrame(1, &art);
    cache.Get(art, open, 40, 40);
    if (f % SpriteTextures::kSweepFrames == 0) cache.WaitIdle();
  }
  cache.WaitIdle();
  EXPECT_EQ(cache.textureBytes(), ahead);
  EXPECT_EQ(width(shut), half);
  cache.WaitIdle();
  EXPECT_EQ(width(shut), full);  // exactly its size again, no room to grow
  EXPECT_EQ(cache.textureBytes(), both);
  SetLogQuiet(false);
}

TEST_F(SdlRendererTest, ANewSceneKeepsOnlyThePicturesOfItsFirstFrameAndTheirSets) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  SetLogQuiet(true);
  int dot = art.FindSprite("dot"), open = art.FindSprite("blink_0");
  ASSERT_NE(cache.Get(art, dot, 40, 40), nullptr);
  ASSERT_NE(cache.Get(art, open, 40, 40), nullptr);
  cache.WaitIdle();
  size_t both = cache.textureBytes(), dotBytes = 40u * 40 * 4;
  cache.ReleaseAllBut(art, {open});
  EXPECT_EQ(cache.textureBytes(), both - dotBytes);  // the blink set stays whole, the dot goes
  // Shown later in the scene, it comes back.
  EXPECT_NE(cache.Get(art, dot, 40, 40), nullptr);
  EXPECT_EQ(cache.textureBytes(), both);
  SetLogQuiet(false);
}

// A picture drawn over the given part of the view, in view pixels.
// Whether fontconfig finds a file for the family: the text tests need the system's fonts.
bool Installed(const char* family) {
  std::string file;
  int index = 0;
  bool boldFace = false;
  return FontLibrary::Resolve(family, false, file, index, boldFace);
}

DrawItem Over(int sprite, float x0, float y0, float x1, float y1, float alpha = 1) {
  DrawItem it;
  it.sprite = sprite;
  it.quad[0] = {x0, y0}, it.quad[1] = {x1, y0}, it.quad[2] = {x1, y1}, it.quad[3] = {x0, y1};
  it.color.a = alpha;
  return it;
}

TEST_F(SdlRendererTest, AnOpaquePictureOverTheWholeViewGivesBackTheTexturesOfWhatItHides) {
  const ArtManifest& art = draw->art();
  int under = art.FindSprite("soft"), dot = art.FindSprite("dot"), wall = art.FindSprite("wall");
  struct Case {
    const char* what;
    DrawItem cover;
    bool hides;
  } cases[] = {
      {"opaque over the whole view", Over(wall, 0, 0, 1920, 1080), true},
      {"larger than the view", Over(wall, -200, -100, 2120, 1180), true},
      {"half transparent", Over(wall, 0, 0, 1920, 1080, 0.5f), false},
      {"a part of the view", Over(wall, 200, 0, 2120, 1080), false},
      {"a picture with clear pixels", Over(dot, 0, 0, 1920, 1080), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteTextures& cache = *backend->sprites();
    cache.Clear();
    DrawList list;
    list.items = {Over(under, 100, 100, 140, 140), c.cover, Over(dot, 900, 500, 980, 580)};
    backend->Draw(list, art);  // the cover is known to be opaque once its texture is made
    cache.WaitIdle();
    size_t all = cache.textureBytes();
    backend->Draw(list, art);
    if (c.hides)
      EXPECT_LT(cache.textureBytes(), all);
    else
      EXPECT_EQ(cache.textureBytes(), all);
    // Shown again once nothing covers it, it comes back.
    list.items.erase(list.items.begin() + 1);
    backend->Draw(list, art);
    cache.WaitIdle();
    EXPECT_EQ(cache.textureBytes(), all);
  }
}

TEST_F(SdlRendererTest, ASceneLoadedUnderTheCoverMakesOnlyTheCover) {
  const ArtManifest& art = draw->art();
  int wall = art.FindSprite("wall"), dot = art.FindSprite("dot"), under = art.FindSprite("soft");
  SpriteTextures& cache = *backend->sprites();
  DrawList cover;
  cover.items = {Over(wall, 0, 0, 1920, 1080)};
  backend->Draw(cover, art);  // the cover slid in: it is known to be opaque
  cache.WaitIdle();
  size_t coverBytes = cache.textureBytes();
  int made = cache.rasterCount();
  // The new scene's first frame: its picture under the cover, and one above it.
  DrawList scene;
  scene.items = {Over(under, 100, 100, 1100, 1000), Over(wall, 0, 0, 1920, 1080), Over(dot, 900, 500, 980, 580)};
  backend->Prepare(scene, art);
  cache.WaitIdle();
  EXPECT_EQ(cache.rasterCount(), made + 1) << "only the picture above the cover is made";
  EXPECT_LT(cache.textureBytes(), coverBytes + 200u * 200 * 4);
  // Once the cover has gone, the scene's picture is made as it is drawn.
  scene.items.erase(scene.items.begin() + 1);
  backend->Draw(scene, art);
  cache.WaitIdle();
  EXPECT_GT(cache.textureBytes(), coverBytes + 200u * 200 * 4);
}

TEST_F(SdlRendererTest, ASoftPictureIsRasterisedAtItsFractionOfThePixels) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  cache.SetFrameWaitBudget(SpriteTextures::kBlocking);
  cache.BeginFrame(1);
  ASSERT_NE(cache.Get(art, art.FindSprite("soft"), 200, 200), nullptr);
  EXPECT_EQ(cache.textureBytes(), 100u * 100 * 4);
  // Grown in the same view, it gets room to grow only up to its fraction of the largest side.
  ASSERT_NE(cache.Get(art, art.FindSprite("soft"), 2000, 2000), nullptr);
  EXPECT_LE(cache.textureBytes(), size_t(cache.maxSide() / 2) * (cache.maxSide() / 2) * 4);
}

TEST_F(SdlRendererTest, LargePicturesGiveTheirTexturesBackSooner) {
  SpriteTextures& cache = *backend->sprites();
  const ArtManifest& art = draw->art();
  cache.SetFrameWaitBudget(SpriteTextures::kBlocking);
  cache.BeginFrame(1);
  ASSERT_NE(cache.Get(art, art.FindSprite("dot"), 900, 900), nullptr);
  ASSERT_NE(cache.Get(art, art.FindSprite("blink_0"), 40, 40), nullptr);
  cache.WaitIdle();
  ASSERT_GE(cache.textureBytes(), SpriteTextures::kLargeBytes);
  // Neither is drawn again: the large one is gone within three quarters of a
  // second (at 60 frames a second), before the next large picture of a round's
  // end is likely to come; the small set keeps its texture.
  constexpr long kGoneWithin = 45;
  for (long f = 0; f < kGoneWithin; ++f) cache.BeginFrame(1);
  EXPECT_LT(cache.textureBytes(), SpriteTextures::kLargeBytes);
  EXPECT_GT(cache.textureBytes(), 0u);
  // Drawn again, it comes back at once.
  EXPECT_NE(cache.Get(art, art.FindSprite("dot"), 900, 900), nullptr);
}

TEST_F(SdlRendererTest, MissingFilesDrawNothingAndLogOnce) {
  std::string path = ::testing::TempDir() + "/sdl_missing.log";
  std::remove(path.c_str());
  SetLogQuiet(true);
  SetLogFile(path);
  rt.CreateObject("a")->AddComponent<SpriteRenderer>().sprite = "lost";
  rt.CreateObject("b")->AddComponent<SpriteRenderer>().sprite = "lost";
  for (int i = 0; i < 3; ++i) rt.Frame(1.f / 60);
  SetLogFile("");
  SetLogQuiet(false);
  std::ifstream in(path);
  int lines = 0;
  for (std::string l; std::getline(in, l);) lines += l.find("sprite lost not drawn") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(backend->sprites()->rasterCount(), 0);
}

TEST_F(SdlRendererTest, ATextTypedOutLetterByLetterKeepsFewOfItsOldLayouts) {
  if (!Installed("Noto Sans")) GTEST_SKIP() << "no fonts";
  auto* canvas = rt.CreateObject("canvas");
  canvas->AddComponent<Canvas>();
  auto* o = rt.CreateObject("quote", canvas);
  o->AddComponent<RectTransform>().sizeDelta = {1800, 400};
  auto& t = o->AddComponent<Text>();
  t.fontSize = 80;
  t.outlineSize = 3;
  t.wrap = true;
  const std::string quote = "Every letter of a quote typed out on screen is a new text for a frame.";
  size_t most = 0;
  for (size_t n = 1; n <= quote.size(); ++n) {
    t.text = quote.substr(0, n);
    rt.Frame(1.f / 60);
    most = std::max(most, backend->texts()->textureBytes());
  }
  // What shows, and old layouts up to the budget; not every prefix typed so
  // far (those come to several times the budget here).
  EXPECT_LE(most, 2 * TextRenderer::kIdleBytes) << most;
  EXPECT_LT(backend->texts()->cachedLayouts(), quote.size() / 2);
}

TEST_F(SdlRendererTest, AFontGrowingOnScreenKeepsFewSizesOpen) {
  if (!Installed("Noto Sans")) GTEST_SKIP() << "no fonts";
  FontLibrary fonts;
  // A word popping in grows through many pixel sizes, each stroked too.
  TTF_Font* last = nullptr;
  for (int px = 20; px < 60; ++px) {
    ASSERT_NE(fonts.Get("Noto Sans", true, px, 0), nullptr);
    last = fonts.Get("Noto Sans", true, px, 3);
    ASSERT_NE(last, nullptr);
  }
  EXPECT_LE(fonts.openFonts(), FontLibrary::kMaxOpen);
  // The sizes asked for last are still the ones open.
  EXPECT_EQ(fonts.Get("Noto Sans", true, 59, 3), last);
  EXPECT_GT(TTF_FontHeight(last), 0);
}

TEST_F(SdlRendererTest, TextsOfEveryScriptShow) {
  struct Case {
    const char* font;
    const char* text;
    bool rtl;
  } cases[] = {
      {"Noto Sans", "Round 1 <color=#FF0000>Fight!</color>", false},
      {"Noto Sans CJK JP", "ラウンド 1 ファイト", false},
      {"Noto Sans Thai", "รอบที่ 1", false},
      {"Noto Sans Arabic", "الجولة ١", true},
  };
  auto* canvas = rt.CreateObject("canvas");
  canvas->AddComponent<Canvas>();
  std::vector<Text*> texts;
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto* o = rt.CreateObject(cases[i].font, canvas);
    auto& r = o->AddComponent<RectTransform>();
    r.sizeDelta = {1800, 200};
    r.SetAnchoredPosition({0, 380 - 250.f * i});
    auto& t = o->AddComponent<Text>();
    t.text = cases[i].text;
    t.font = cases[i].font;
    t.fontSize = 120;
    t.rightToLeft = cases[i].rtl;
    t.alignment = cases[i].rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    t.outlineSize = 3;
    t.shadowOffset = {6, -6};
    texts.push_back(&t);
  }
  if (!Installed("Noto Sans")) GTEST_SKIP() << "no fonts";
  rt.Frame(1.f / 60);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(backend->ReadFrame(rgba, w, h, error)) << error;
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  PngWriter::Write(::testing::TempDir() + "/sdl_scripts.png", w, h, rgba.data(), w * 4, error);
  // Each row of text lights up pixels in its own band of the window (540 px high, 125 px a row).
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].font);
    int lit = 0, leftHalf = 0;
    int y0 = static_cast<int>(270 - (380 - 250.f * i) / 2 - 50), y1 = y0 + 100;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
          ++lit;
          leftHalf += x < w / 2;
        }
      }
    EXPECT_GT(lit, 300);
    // Right-aligned Arabic sits on the right; the others start on the left.
    if (cases[i].rtl) EXPECT_LT(leftHalf, lit / 4);
    else EXPECT_GT(leftHalf, lit / 2);
  }
}

// A Latin name in an Arabic text box: its letters come from the general font,
// and so must the hyphen between them, which the Arabic font also has but
// draws on a baseline of its own.
TEST_F(SdlRendererTest, AHyphenInsideALatinWordTakesTheFontOfItsLetters) {
  if (!Installed("Noto Sans Arabic")) GTEST_SKIP() << "no fonts";
  auto* canvas = rt.CreateObject("canvas");
  canvas->AddComponent<Canvas>();
  const char* fonts[] = {"Noto Sans", "Noto Sans Arabic"};
  for (int i = 0; i < 2; ++i) {
    auto* o = rt.CreateObject(fonts[i], canvas);
    auto& r = o->AddComponent<RectTransform>();
    r.sizeDelta = {1800, 400};
    r.SetAnchoredPosition({0, i == 0 ? 270.f : -270.f});
    auto& t = o->AddComponent<Text>();
    t.text = "Tanabe-Lowe";
    t.font = fonts[i];
    t.fontSize = 160;
    t.alignment = TextAnchor::MiddleLeft;
  }
  rt.Frame(1.f / 60);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(backend->ReadFrame(rgba, w, h, error)) << error;
  // Each half of the window holds one box. A font's own line height may move
  // the line up or down, so the two are compared from their first lit pixel.
  auto lit = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * w + x) * 4] > 128; };
  struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  } box[2];
  for (int half = 0; half < 2; ++half)
    for (int y = half * h / 2; y < (half + 1) * h / 2; ++y)
      for (int x = 0; x < w; ++x)
        if (lit(x, y)) {
          Box& b = box[half];
          b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
        }
  ASSERT_GT(box[0].x1 - box[0].x0, 100) << "the text shows";
  EXPECT_EQ(box[1].x1 - box[1].x0, box[0].x1 - box[0].x0);
  ASSERT_EQ(box[1].y1 - box[1].y0, box[0].y1 - box[0].y0) << "the hyphen sits where the letters put it";
  int differ = 0;
  for (int y = 0; y <= box[0].y1 - box[0].y0; ++y)
    for (int x = 0; x <= box[0].x1 - box[0].x0; ++x)
      differ += lit(box[0].x0 + x, box[0].y0 + y) != lit(box[1].x0 + x, box[1].y0 + y);
  EXPECT_EQ(differ, 0);
}

}  // namespace
