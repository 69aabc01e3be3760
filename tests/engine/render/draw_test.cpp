/*
 * Checks the way from scene to draw list to backend, along with the window and camera mappings
 * that place it. The fixture gives a Runtime a DrawSystem with the test art; tests add sprites,
 * then either call Build and read the list or run frames and see what a recording backend was
 * given. Items come sorted, so an index into the list depends on the layer, order and creation of
 * every sprite in the test. Build refills the system's list, so references to items are used
 * before the next call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestArt.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    draw = &rt.AddSystem(std::make_unique<DrawSystem>());
    draw->SetArt(rtest::TestArt());
  }
  // Sets only the sprite's name; layer, order, tint and size keep their defaults unless the test
  // changes them.
  SpriteRenderer& Sprite(const std::string& name, const std::string& sprite, GameObject* parent = nullptr) {
    auto& sr = rt.CreateObject(name, parent)->AddComponent<SpriteRenderer>();
    sr.sprite = sprite;
    return sr;
  }
  // Collects and sorts the sprites without running a frame or needing a backend.
  const DrawList& Build() {
    draw->Build();
    return draw->drawList();
  }
  Runtime rt;
  DrawSystem* draw = nullptr;
};

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(Letterbox, FitsTheViewIntoAnyWindow) {
  struct Case {
    // The window's size, then the rectangle the 1920 x 1080 view should fill in it. The scale is
    // the smaller of the two ratios: for 1000 x 1000 it is 1000 / 1920, so the view is 562.5 high
    // and the 437.5 left over are split into two bars of 218.75.
    int w, h;
    float x, y, width, height, scale;
  } cases[] = {
      {1920, 1080, 0, 0, 1920, 1080, 1},
      {1280, 720, 0, 0, 1280, 720, 2.f / 3},
      {1000, 1000, 0, 218.75f, 1000, 562.5f, 1000.f / 1920},  // bars above and below
      {3000, 1080, 540, 0, 1920, 1080, 1},                    // bars left and right
      {800, 600, 0, 75, 800, 450, 800.f / 1920},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Letterbox lb = Letterbox::ForWindow(c.w, c.h);
    EXPECT_NEAR(lb.x, c.x, 1e-3f);
    EXPECT_NEAR(lb.y, c.y, 1e-3f);
    EXPECT_NEAR(lb.width, c.width, 1e-3f);
    EXPECT_NEAR(lb.height, c.height, 1e-3f);
    EXPECT_NEAR(lb.scale, c.scale, 1e-5f);
    // The view's corners land on the rectangle's, and come back.
    ExpectNear(lb.ViewToWindow({kViewWidth, kViewHeight}), {c.x + c.width, c.y + c.height});
    ExpectNear(lb.WindowToView(lb.ViewToWindow({123, 456})), {123, 456});
    EXPECT_TRUE(lb.ContainsWindowPoint({c.x + 1, c.y + 1}));
    // One pixel beyond the corner lies in a bar or outside the window, and neither belongs to the
    // view.
    EXPECT_FALSE(lb.ContainsWindowPoint({c.x - 1, c.y - 1}));
  }
  // A window with no width has scale 0. Mapping back would divide by it, so the answer is expected
  // to be (0, 0).
  Letterbox none = Letterbox::ForWindow(0, 720);
  EXPECT_EQ(none.scale, 0);
  ExpectNear(none.WindowToView({10, 10}), {0, 0});
}

TEST_F(DrawTest, CameraMapsWorldToView) {
  // Without a camera the view shows x -24..24 and y -13.5..13.5.
  Affine2 def = Camera::DefaultWorldToView();
  // The default is 40 view pixels per unit with y turned over, so the world's top-left (-24, 13.5)
  // lands on (0, 0).
  ExpectNear(def.Apply({0, 0}), {960, 540});
  ExpectNear(def.Apply({-24, 13.5f}), {0, 0});
  ExpectNear(def.Apply({24, -13.5f}), {1920, 1080});

  auto* camObj = rt.CreateObject("cam");
  auto& cam = camObj->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &cam);
  // The camera's z plays no part in the mapping; its x and y become the centre of the view.
  camObj->transform().localPosition = {2, 1, -10};
  cam.orthographicSize = 6.75f;  // zoomed in twice
  ExpectNear(cam.WorldToViewPoint({2, 1, 0}), {960, 540});
  // At twice the zoom a unit is 80 pixels: one right and one up from the centre.
  ExpectNear(cam.WorldToViewPoint({3, 2, 0}), {960 + 80, 540 - 80});
  Vec3 back = cam.ViewToWorldPoint({1040, 460});
  EXPECT_NEAR(back.x, 3, 1e-4f);
  EXPECT_NEAR(back.y, 2, 1e-4f);
  // This window is half the view's size, so the view point (1040, 460) becomes (520, 230).
  Letterbox lb = Letterbox::ForWindow(960, 540);
  ExpectNear(cam.WorldToScreenPoint({3, 2, 0}, lb), {520, 230});
  Vec3 w = cam.ScreenToWorldPoint({520, 230}, lb);
  EXPECT_NEAR(w.x, 3, 1e-4f);

  // A tagged camera wins over an older untagged one; an inactive one is skipped.
  auto* second = rt.CreateObject("main");
  second->tag = "MainCamera";
  auto& mainCam = second->AddComponent<Camera>();
  mainCam.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  EXPECT_EQ(Camera::main(), &mainCam);
  // The background of the list comes from whichever camera main() picks.
  EXPECT_EQ(Build().background, mainCam.backgroundColor);
  second->SetActive(false);
  EXPECT_EQ(Camera::main(), &cam);
}

TEST_F(DrawTest, SortsByLayerThenOrderThenCreation) {
  // The sprites are made in mixed order, so creation order alone cannot give the expected result.
  // An unknown layer counts as "Default": with order 1 that sprite falls between defB at 0 and
  // def2 at 2.
  struct Case {
    const char* name;
    const char* layer;
    int order;
  } made[] = {
      {"ui", "UI", 0},           {"fg", "Foreground", -5}, {"def2", "Default", 2},
      {"bg", "Background", 10},  {"defA", "Default", 0},   {"unknown", "NoSuchLayer", 1},
      {"defB", "Default", 0},    {"bgLow", "Background", -1},
  };
  for (auto& c : made) {
    auto& sr = Sprite(c.name, "box");
    sr.sortingLayerName = c.layer;
    sr.sortingOrder = c.order;
  }
  // An item carries no object name, only the creation index of its renderer in seq, so the names
  // are found by looking that index up among all renderers.
  auto names = [&] {
    std::vector<std::string> out;
    for (auto& it : Build().items) {
      for (Renderer* r : Renderer::All())
        if (r->creationIndex() == it.seq) out.push_back(r->gameObject().name);
    }
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"bgLow", "bg", "defA", "defB", "unknown", "def2", "fg", "ui"}));

  // A custom layer list reorders the layers.
  draw->SetSortingLayers({"UI", "Default", "Background", "Foreground"});
  // Only the layers change places; within each one, order and then creation still decide.
  EXPECT_EQ(names(), (std::vector<std::string>{"ui", "defA", "defB", "unknown", "def2", "bgLow", "bg", "fg"}));
}

TEST_F(DrawTest, TintAlphaFlipAndTransforms) {
  auto& plain = Sprite("plain", "box");
  plain.transform().localPosition = {1, 1, 0};
  plain.color = {1, 0, 0, 0.5f};
  const DrawList& list = Build();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& it = list.items[0];
  EXPECT_EQ(it.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(it.sprite, draw->art().FindSprite("box"));
  // 2 x 1 units centred on (1, 1): 80 x 40 view pixels around (1000, 500).
  ExpectNear(it.quad[0], {960, 480});
  ExpectNear(it.quad[2], {1040, 520});
  EXPECT_FALSE(it.mirroredX());
  EXPECT_FALSE(it.mirroredY());

  // A flip and a negative scale on the same axis cancel out, as the fourth row shows: flipX with a
  // scale of -1 is not mirrored.
  struct FlipCase {
    bool flipX, flipY;
    float scaleX, scaleY;
    bool mirrorX, mirrorY;
  } flips[] = {
      {true, false, 1, 1, true, false},  {false, true, 1, 1, false, true}, {false, false, -1, 1, true, false},
      {true, false, -1, 1, false, false}, {false, false, 1, -2, false, true},
  };
  for (auto& f : flips) {
    SCOPED_TRACE(testing::Message() << f.flipX << f.flipY << f.scaleX << f.scaleY);
    plain.flipX = f.flipX;
    plain.flipY = f.flipY;
    plain.transform().localScale = {f.scaleX, f.scaleY, 1};
    const DrawItem& d = Build().items.at(0);
    EXPECT_EQ(d.mirroredX(), f.mirrorX);
    EXPECT_EQ(d.mirroredY(), f.mirrorY);
    // The width is a length and stays positive when the quad is mirrored.
    EXPECT_NEAR(d.width(), 80 * std::fabs(f.scaleX), 1e-3f);
    EXPECT_NEAR(d.height(), 40 * std::fabs(f.scaleY), 1e-3f);
  }
  // Put back to plain, because this sprite stays in the list as item 0 for the rest of the test.
  plain.flipX = plain.flipY = false;
  plain.transform().localScale = {1, 1, 1};

  // Parent transforms: scale 2 and a quarter turn; the pivot stays at the child's position.
  auto* parent = rt.CreateObject("parent");
  parent->transform().localPosition = {-10, 0, 0};
  parent->transform().localScale = {2, 2, 1};
  // The child's local (1, 0) is first scaled to (2, 0), then turned to (0, 2), then moved by (-10,
  // 0), which gives (-10, 2).
  parent->transform().localRotation = 90;
  auto& child = Sprite("child", "corner", parent);
  child.transform().localPosition = {1, 0, 0};  // world (-10, 2)
  // The higher order fixes the child at index 1 of the list, after the plain sprite.
  child.sortingOrder = 1;
  const DrawItem& c = Build().items.at(1);
  // Pivot (0, 0): the bottom-left corner sits at world (-10, 2); width 8 units runs up the screen.
  ExpectNear(c.quad[3], Camera::DefaultWorldToView().Apply({-10, 2}));
  ExpectNear(c.quad[2], Camera::DefaultWorldToView().Apply({-10, 10}));
  // 4 units, doubled by the parent, at 40 pixels each.
  EXPECT_NEAR(c.width(), 320, 1e-3f);

  // Size override, in world units, replaces the manifest size.
  child.size = {1, 1};
  EXPECT_NEAR(Build().items.at(1).width(), 80, 1e-3f);
  // The parent still doubles the 1 x 1 size and turns it: the width runs up from y = 2 to 4 and
  // the height runs left from x = -10 to -12.
  Rect2 b = child.bounds();
  EXPECT_NEAR(b.min.x, -12, 1e-4f);
  EXPECT_NEAR(b.max.y, 4, 1e-4f);

  // UI-marked sprites are sized in canvas pixels: 200 x 100 px = 5 x 2.5 units.
  plain.sprite = "panel";
  EXPECT_NEAR(Build().items.at(0).width(), 200, 1e-3f);
}

// Each sprite but the first is hidden in a way of its own: disabled, under an inactive parent,
// fully transparent, without a sprite name, or destroyed.
TEST_F(DrawTest, SkipsWhatIsNotShown) {
  auto& shown = Sprite("shown", "box");
  auto& off = Sprite("off", "box");
  off.enabled = false;
  auto* parent = rt.CreateObject("hidden parent");
  Sprite("under hidden", "box", parent);
  parent->SetActive(false);
  auto& clear = Sprite("clear", "box");
  clear.color.a = 0;
  Sprite("empty", "");
  {
    auto* gone = rt.CreateObject("gone");
    gone->AddComponent<SpriteRenderer>().sprite = "box";
    // The renderer must be out of the list as soon as this returns, since Build runs next with no
    // frame between.
    rt.DestroyImmediate(gone);
  }
  ASSERT_EQ(Build().items.size(), 1u);
  EXPECT_EQ(Build().items[0].seq, shown.creationIndex());
}

TEST_F(DrawTest, MissingSpriteDrawsNothingAndLogsOncePerName) {
  std::string path = ::testing::TempDir() + "/render_missing.log";
  // Removes any file an earlier run left, so that its lines cannot end up in the comparison.
  std::remove(path.c_str());
  SetLogQuiet(true);
  ASSERT_TRUE(SetLogFile(path));
  Sprite("a", "nope");
  Sprite("b", "nope");
  Sprite("c", "other");
  EXPECT_TRUE(Build().items.empty());
  // A second build meets the same missing names and must add no lines.
  Build();
  SetLogFile("");
  SetLogQuiet(false);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // Two sprites share the name "nope", yet it is logged once.
  EXPECT_EQ(lines, (std::vector<std::string>{"missing sprite nope", "missing sprite other"}));
}

TEST_F(DrawTest, WithoutArtNothingDraws) {
  // The empty catalogue replaces the one from SetUp, so "box" is no longer known.
  draw->SetArt(ArtManifest{});
  Sprite("a", "box");
  EXPECT_TRUE(Build().items.empty());
  std::string error;
  SetLogQuiet(true);
  EXPECT_FALSE(draw->LoadArt("/nonexistent-dir", error));
  SetLogQuiet(false);
  // The message has to name the file that could not be read.
  EXPECT_NE(error.find("manifest.json"), std::string::npos);
}

// Records what the drawing system hands over.
class RecordingBackend : public DrawBackend {
 public:
  void Draw(const DrawList& list, const ArtManifest&) override { ++draws, lastSprites = Sprites(list); }
  void Prepare(const DrawList& list, const ArtManifest&) override { prepared.push_back(Sprites(list)); }
  // Copies the sprite indexes out, so a record still holds after the system has rebuilt its list.
  static std::vector<int> Sprites(const DrawList& list) {
    std::vector<int> out;
    for (const DrawItem& it : list.items) out.push_back(it.sprite);
    return out;
  }
  int draws = 0;
  std::vector<int> lastSprites;
  std::vector<std::vector<int>> prepared;
};

TEST_F(DrawTest, ALoadedSceneIsPreparedBeforeItsFirstFrame) {
  auto backend = std::make_shared<RecordingBackend>();
  // The backend has to be in place before a scene loads, as Prepare is called during the load.
  draw->SetBackend(backend);
  const ArtManifest& art = draw->art();
  rt.scenes().Register("one", [](Runtime& r) { r.CreateObject("a")->AddComponent<SpriteRenderer>().sprite = "box"; });
  rt.scenes().Register("two", [](Runtime& r) {
    r.CreateObject("b")->AddComponent<SpriteRenderer>().sprite = "corner";
    r.CreateObject("c")->AddComponent<SpriteRenderer>().sprite = "idle";
  });
  rt.scenes().LoadNow("one");
  // LoadNow has built the scene and handed over its list by the time it returns; Draw waits for
  // the first frame.
  ASSERT_EQ(backend->prepared.size(), 1u);
  EXPECT_EQ(backend->prepared[0], std::vector<int>{art.FindSprite("box")});
  EXPECT_EQ(backend->draws, 0);
  rt.Frame(1.f / 60);
  // What was prepared is exactly what the first frame draws.
  EXPECT_EQ(backend->lastSprites, backend->prepared[0]);
  // The next scene gets only its own art, none of the old scene's.
  rt.scenes().LoadNow("two");
  ASSERT_EQ(backend->prepared.size(), 2u);
  // A count of two shows that the first scene's box was gone before the new list was made.
  EXPECT_EQ(backend->prepared[1].size(), 2u);
}

TEST_F(DrawTest, FramesLeftUndrawnKeepTheirListForWhoeverAsks) {
  auto backend = std::make_shared<RecordingBackend>();
  draw->SetBackend(backend);
  const ArtManifest& art = draw->art();
  Sprite("a", "box");
  rt.Frame(1.f / 60);
  ASSERT_EQ(backend->draws, 1);
  // Frames go on running, but the backend is no longer called.
  draw->SetDrawing(false);
  Sprite("b", "corner");
  rt.Frame(1.f / 60);
  rt.Frame(1.f / 60);
  EXPECT_EQ(backend->draws, 1);
  // Sprite b was made after drawing stopped, so its presence shows that the list follows the scene
  // and is not the one last drawn.
  EXPECT_EQ(RecordingBackend::Sprites(draw->drawList()),
            (std::vector<int>{art.FindSprite("box"), art.FindSprite("corner")}));
  draw->SetDrawing(true);
  rt.Frame(1.f / 60);
  // One more draw, not three: the two skipped frames are not made up for.
  EXPECT_EQ(backend->draws, 2);
  EXPECT_EQ(backend->lastSprites.size(), 2u);
}

}  // namespace
