/*
 * Checks how a tree of UI objects turns into draw items, and how rich text splits into coloured
 * runs. The fixture sets up a Runtime with a DrawSystem, the test art and one canvas; tests hang
 * objects under that canvas, call Build and read the items back by index. A quad's corners run
 * from top-left through top-right and bottom-right to bottom-left, in view pixels. Build refills
 * the system's own list, so references to items are used before the next call. The rich text test
 * needs none of this and calls the parser directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestArt.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RichText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

using namespace engine;

namespace {

// A hundredth of a view pixel is allowed, enough for rounding at coordinates near 1920.
void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-2f);
  EXPECT_NEAR(a.y, b.y, 1e-2f);
}

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Runtime takes ownership of the system; draw is a plain pointer to it and is valid as
    // long as rt lives.
    draw = &rt.AddSystem(std::make_unique<DrawSystem>());
    draw->SetArt(rtest::TestArt());
    canvasObj = rt.CreateObject("canvas");
    canvas = &canvasObj->AddComponent<Canvas>();
  }
  // A UI object with an image and a rectangle.
  Image& Ui(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos,
            Vec2 sizeDelta) {
    // The image gets no sprite, so it draws as a solid rectangle and placement can be tested
    // without art. Callers reach the RectTransform through the returned image's gameObject().
    auto* o = rt.CreateObject(name, parent);
    auto& r = o->AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.sizeDelta = sizeDelta;
    r.SetAnchoredPosition(pos);
    return o->AddComponent<Image>();
  }
  // Builds the list without running a frame, so changes made just before the call are what is
  // measured.
  const DrawList& Build() {
    draw->Build();
    return draw->drawList();
  }
  Runtime rt;
  DrawSystem* draw = nullptr;
  GameObject* canvasObj = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, AnchorsPivotAndPositionPlaceRectangles) {
  // View pixels are y down with (0, 0) top-left; canvas pixels are y up from the centre.
  struct Case {
    const char* name;
    // sizeDelta is added to the span between the anchors. In the full stretch case that span is
    // 1920 x 1080, and -40 and -20 leave 1880 x 1060: centred, this gives margins of 20 and 10 on
    // each side. In the top-left case the anchors meet, so sizeDelta is the whole size, and the
    // position of (20, -10) moves the corner 20 right and 10 down.
    Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    Vec2 topLeft, bottomRight;  // expected, view pixels
  } cases[] = {
      {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {910, 515}, {1010, 565}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -10}, {200, 100}, {20, 10}, {220, 110}},
      {"bottom-right, pivot there", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {1865, 1025}, {1915, 1075}},
      {"full stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -20}, {20, 10}, {1900, 1070}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 0}, {1920, 80}},
  };
  // Siblings are drawn in the order they were made, so item i belongs to case i below.
  for (auto& c : cases) Ui(c.name, canvasObj, c.anchorMin, c.anchorMax, c.pivot, c.pos, c.sizeDelta);
  const DrawList& list = Build();
  ASSERT_EQ(list.items.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ExpectNear(list.items[i].quad[0], cases[i].topLeft);
    ExpectNear(list.items[i].quad[2], cases[i].bottomRight);
    EXPECT_EQ(list.items[i].sprite, -1);  // no sprite: a solid rectangle
  }
}

TEST_F(CanvasTest, ChildrenLayOutInTheirParentAndScaleAboutThePivot) {
  auto& panel = Ui("panel", canvasObj, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 200});
  GameObject* p = &panel.gameObject();
  // Right half of the panel, inset by 10 pixels.
  Ui("half", p, {.5f, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
  // An icon at local (184, 1) of the panel's centre, as the HUD places won-round icons.
  Ui("icon", p, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {184, 1}, {8, 8});
  const DrawList& list = Build();
  ASSERT_EQ(list.items.size(), 3u);
  // Panel: x 100..500, y 100..300 up from the bottom: view y 780..980.
  ExpectNear(list.items[0].quad[0], {100, 780});
  // Half the panel is 200 x 200 and sizeDelta takes 20 off each way, leaving 180 x 180: x from 310
  // to 490, view y from 790 to 970.
  ExpectNear(list.items[1].quad[0], {310, 790});
  ExpectNear(list.items[1].quad[2], {490, 970});
  // The panel's centre is at (300, 880) in the view. The icon moves 184 right and 1 up from there,
  // and its top-left corner is another 4 left and 4 up.
  ExpectNear(list.items[2].quad[0], {300 + 184 - 4, 880 - 1 - 4});

  // Scaling the panel by 2 about its bottom-left pivot doubles the children's offsets from it.
  p->transform().localScale = {2, 2, 1};
  // Unscaled, this corner was at (490, 970), 390 right of the pivot at (100, 980) and 10 above it.
  // Both offsets double.
  ExpectNear(Build().items[1].quad[2], {100 + 2 * 390, 980 - 2 * 10});
  // Rotating a quarter turn counter-clockwise about the pivot.
  p->transform().localScale = {1, 1, 1};
  // The scale is back to 1, so the turn is tested alone.
  p->transform().localRotation = 90;
  ExpectNear(Build().items[0].quad[3], {100, 980});  // the pivot stays put
  ExpectNear(Build().items[0].quad[2], {100, 580});  // the bottom edge now points up
  // rect() reports the same sizes as the walk.
  auto* half = p->transform().Find("half")->GetComponent<RectTransform>();
  // The panel is still turned here: size() is the rectangle's own size and must not change with
  // it.
  EXPECT_EQ(half->size(), (Vec2{180, 180}));
  half->SetWidth(100);
  EXPECT_EQ(half->size().x, 100);
}

TEST_F(CanvasTest, SetWidthAndHeightGiveTheSizeAskedForWhateverTheAnchors) {
  // Anchors that meet leave the parent's size out of the sum; apart, they take their share of it.
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax;
  } cases[] = {
      {"anchors meet", {.5f, .5f}, {.5f, .5f}},
      {"stretched on x", {0, .5f}, {1, .5f}},
      {"stretched on y", {.5f, .25f}, {.5f, .75f}},
      {"stretched both ways", {.1f, .2f}, {.9f, .8f}},
  };
  // The parent has a fixed size of 400 x 200, from which the anchors' shares are reckoned.
  auto& panel = Ui("panel", canvasObj, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 200});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* r = Ui(c.name, &panel.gameObject(), c.anchorMin, c.anchorMax, {0, .5f}, {0, 0}, {7, 9})
                  .gameObject().GetComponent<RectTransform>();
    r->SetWidth(150);
    r->SetHeight(60);
    EXPECT_EQ(r->size(), (Vec2{150, 60}));
    // With anchors from (.1, .2) to (.9, .8) the parent gives 320 x 120, so a size of 150 x 60
    // needs a sizeDelta of (-170, -60). Where the anchors meet, the share is 0 and sizeDelta
    // equals the size.
    EXPECT_EQ(r->sizeDelta, (Vec2{150 - (c.anchorMax.x - c.anchorMin.x) * 400, 60 - (c.anchorMax.y - c.anchorMin.y) * 200}));
  }
}

// Each UI image has its own width, so the list of widths shows which images were drawn and in what
// order.
TEST_F(CanvasTest, DrawsInHierarchyOrderAtTheCanvasLayer) {
  auto& a = Ui("a", canvasObj, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10});
  Ui("a child", &a.gameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {5, 5});
  auto& b = Ui("b", canvasObj, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {20, 20});
  auto& hidden = Ui("hidden", canvasObj, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {30, 30});
  Ui("under hidden", &hidden.gameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {30, 30});
  // An inactive object takes its children with it, so neither rectangle of width 30 may appear.
  hidden.gameObject().SetActive(false);
  // Disabling the image hides only that image: b's child, 15 wide, is still drawn.
  b.enabled = false;
  Ui("b child", &b.gameObject(), {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {15, 15});

  // A sprite on the UI layer with a higher order draws over the canvas; a "Default" one under it.
  auto* cover = rt.CreateObject("cover");
  auto& sr = cover->AddComponent<SpriteRenderer>();
  sr.sprite = "box";
  sr.sortingLayerName = "UI";
  sr.sortingOrder = 103;
  auto& under = rt.CreateObject("under")->AddComponent<SpriteRenderer>();
  under.sprite = "box";

  const DrawList& list = Build();
  std::vector<float> widths;
  for (auto& it : list.items) widths.push_back(it.width());
  // From back to front: the "Default" sprite at 2 units * 40, then a, a's child and b's child,
  // each parent before its children, then the covering sprite.
  EXPECT_EQ(widths, (std::vector<float>{80, 10, 5, 15, 80}));
  // Both sprites are 80 wide, so the creation index is what tells that the last one is the cover.
  EXPECT_EQ(list.items.back().seq, sr.creationIndex());

  // A second canvas nested in the first is drawn once, inside the walk.
  Ui("nested", canvasObj, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 40}).gameObject().AddComponent<Canvas>();
  // Five items as before plus the nested image. If the nested canvas were also walked on its own,
  // there would be seven.
  EXPECT_EQ(Build().items.size(), 6u);
}

TEST_F(CanvasTest, ImagesFillAndTint) {
  auto& bar = Ui("bar", canvasObj, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 20});
  bar.sprite = "panel";
  bar.color = {0.2f, 0.4f, 0.6f, 0.8f};
  // A quarter of 200 pixels is 50, kept at the left edge, x from 860 to 910. The texture range is
  // cut to u1 = 0.25 as well, so the art is cropped and not squeezed.
  bar.fillAmount = 0.25f;
  const DrawItem& it = Build().items.at(0);
  EXPECT_EQ(it.sprite, draw->art().FindSprite("panel"));
  EXPECT_EQ(it.color, bar.color);
  EXPECT_NEAR(it.width(), 50, 1e-3f);
  ExpectNear(it.quad[0], {860, 530});
  EXPECT_FLOAT_EQ(it.u1, 0.25f);
  // Filling from the right keeps the right edge at 1060 and shows the last quarter of the art,
  // from u0 = 0.75.
  bar.fillOrigin = Image::FillOrigin::Right;
  const DrawItem& r = Build().items.at(0);
  ExpectNear(r.quad[1], {1060, 530});
  EXPECT_FLOAT_EQ(r.u0, 0.75f);
  bar.fillAmount = 0;
  EXPECT_TRUE(Build().items.empty());
  bar.fillAmount = 1;
  // A name the catalogue lacks draws nothing, unlike an image without a sprite, which draws a
  // solid rectangle.
  bar.sprite = "unknown";
  EXPECT_TRUE(Build().items.empty());

  bar.sprite = "panel";
  // The size comes from the catalogue's entry for panel and replaces the 200 x 20 set at the
  // start.
  bar.SetNativeSize();
  EXPECT_EQ(bar.gameObject().GetComponent<RectTransform>()->sizeDelta, (Vec2{200, 100}));
}

TEST_F(CanvasTest, TextsCarryTheirBoxAndScale) {
  auto* o = rt.CreateObject("label", canvasObj);
  auto& r = o->AddComponent<RectTransform>();
  r.sizeDelta = {400, 100};
  auto& t = o->AddComponent<Text>();
  t.text = "ROUND 1";
  t.color = {1, 1, 0, 1};
  t.alignment = TextAnchor::MiddleRight;
  EXPECT_EQ(t.horizontalAlign(), 2);
  EXPECT_EQ(t.verticalAlign(), 1);
  // Only the column of the alignment changes; the middle row has to survive.
  t.SetHorizontalAlign(0);
  EXPECT_EQ(t.alignment, TextAnchor::MiddleLeft);
  // The object's scale shows up twice: the box grows from 400 to 800 pixels, and textScale tells
  // the drawing side how much to enlarge the letters.
  o->transform().localScale = {2, 2, 1};
  const DrawItem& it = Build().items.at(0);
  EXPECT_EQ(it.kind, DrawItem::Kind::Text);
  EXPECT_EQ(it.text, &t);
  EXPECT_FLOAT_EQ(it.textScale, 2);
  EXPECT_NEAR(it.width(), 800, 1e-3f);
  t.text.clear();
  EXPECT_TRUE(Build().items.empty());
}

TEST_F(CanvasTest, WorldCanvasFollowsItsTransformAndTheCamera) {
  canvas->renderMode = Canvas::RenderMode::World;
  canvas->worldSize = {400, 80};
  canvasObj->transform().localPosition = {18, -11.5f, 0};
  Ui("caption", canvasObj, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
  // 400 x 80 canvas pixels = 10 x 2 world units around (18, -11.5).
  const DrawItem& it = Build().items.at(0);
  ExpectNear(it.quad[0], Camera::DefaultWorldToView().Apply({13, -10.5f}));
  ExpectNear(it.quad[2], Camera::DefaultWorldToView().Apply({23, -12.5f}));
  auto& cam = rt.CreateObject("cam")->AddComponent<Camera>();
  // Half the default half-height of 13.5 doubles the zoom to 80 pixels per unit, so the 10 units
  // of width now take 800 pixels.
  cam.orthographicSize = 6.75f;
  EXPECT_NEAR(Build().items.at(0).width(), 800, 1e-2f);
}

TEST(RichText, SplitsColourRuns) {
  Color base{1, 1, 1, 0.5f};
  std::vector<TextRun> runs;
  RichText::Parse("Win <color=#FF0000>30</color> coins<color=#00FF0080>!</color>", base, runs);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Win ");
  EXPECT_EQ(runs[0].color, base);
  EXPECT_EQ(runs[1].text, "30");
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));  // the text's alpha fades tagged runs
  EXPECT_EQ(runs[2].text, " coins");
  // The tag's own alpha, 0x80 or 128 of 255, is multiplied by the text's 0.5.
  EXPECT_NEAR(runs[3].color.a, 0.5f * 128 / 255.f, 1e-4f);

  // Bold and italic tags are dropped without starting a run, and a closing colour tag returns to
  // the colour around it, which is why "rbr" makes three runs.
  struct Case {
    const char* in;
    const char* stripped;
    size_t runs;
  } cases[] = {
      {"<b>bold</b> and <i>it</i>", "bold and it", 1},
      {"a < b > c", "a < b > c", 1},
      {"<color=#12>bad</color>", "<color=#12>bad", 1},  // a bad colour stays as text
      {"<color=red>r<color=\"#0000FF\">b</color>r</color>", "rbr", 3},
      {"unclosed <color=#00FF00>green", "unclosed green", 2},
      {"", "", 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(RichText::Strip(c.in), c.stripped);
    // The vector still holds the runs of the previous text, so Parse must clear it first; the
    // empty text expects 0 right after one that left 2.
    RichText::Parse(c.in, base, runs);
    EXPECT_EQ(runs.size(), c.runs);
  }
}

}  // namespace
