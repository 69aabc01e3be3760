// Every fighter's picture stays inside the field (below the rail, above the
// window's bottom) at the edges of the range its body may move in, in every
// frame of its animations.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "engine/render/ArtManifest.h"
#include "tests/match/FighterFixture.h"

namespace fighter_test {
namespace {

constexpr float kFieldBottom = -13.5f;
constexpr float kRail = 9.7f;
// At 10 pixels per unit one pixel row is 0.1 unit, so the measured extents are exact only to that
// step.
constexpr float kPixelsPerUnit = 10;

// Both start at 0, so a picture without visible rows leaves the running maximum in the test as it
// was.
struct Extent {
  float up = 0, down = 0;  // units above and below the sprite's pivot
};

// The rows of a sprite's picture that show anything, measured from its pivot.
Extent Visible(const engine::SpriteInfo& s) {
  // At least one pixel each way, because a sprite thinner than 0.1 unit would otherwise round down
  // to an empty surface.
  int w = std::max(1, static_cast<int>(s.size.x * kPixelsPerUnit));
  int h = std::max(1, static_cast<int>(s.size.y * kPixelsPerUnit));
  Extent e;
  RsvgHandle* handle = rsvg_handle_new_from_file(s.path.c_str(), nullptr);
  if (!handle) return e;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  g_object_unref(handle);
  // Cairo requires a flush before the pixels are read directly, or drawing still pending could be
  // missed.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    // ARGB32 keeps alpha in the top eight bits of each pixel. Only alpha above 40 of 255 counts,
    // so faint edges and soft shadows do not enlarge the extent.
    if (std::any_of(row, row + w, [](uint32_t p) { return (p >> 24) > 40; })) {
      top = std::min(top, y);
      bottom = y;
    }
  }
  cairo_surface_destroy(surface);
  if (bottom < 0) return e;
  // The pivot is a fraction counted from the bottom while rows count from the top, hence the flip.
  // With height 6 and pivot 0.5 it lies 3 units down; visible rows 5 to 54 then give up = 3 - 0.5
  // = 2.5 and down = 5.5 - 3 = 2.5.
  float pivotFromTop = (1 - s.pivot.y) * s.size.y;
  e.up = pivotFromTop - top / kPixelsPerUnit;
  // The +1 takes the lower edge of the last visible row, not its upper one.
  e.down = (bottom + 1) / kPixelsPerUnit - pivotFromTop;
  return e;
}

TEST_F(FighterTest, EveryFighterIsDrawnInsideTheFieldAtTheEdgesOfItsRange) {
  engine::ArtManifest art;
  std::string error;
  ASSERT_TRUE(art.LoadFile(std::string(TB_SOURCE_ASSETS) + "/art/manifest.json", error)) << error;
  for (int id = 0; id <= Character::KORVAN; ++id) {
    Character* c = MakeFighter(id, Purple());
    std::string set = "fighter_" + AssetManager::ArtName(id) + "_purple";
    const engine::AnimationSet* frames = art.FindSet(set);
    ASSERT_NE(frames, nullptr) << set;
    // The movement bounds are the same in every animation, so the tallest and the lowest frame of
    // all states together must fit.
    Extent most;
    for (const engine::AnimationState& st : frames->states)
      for (const std::string& f : st.frames) {
        int i = art.FindSprite(f);
        ASSERT_GE(i, 0) << f;
        Extent e = Visible(art.sprite(i));
        most.up = std::max(most.up, e.up);
        most.down = std::max(most.down, e.down);
      }
    // Extents are in the sprite's own units; the scale turns them into world units before they are
    // added to the bounds.
    float scale = c->transform().lossyScale().y;
    EXPECT_LE(c->maxPosY + most.up * scale, kRail) << set << ": the head overlaps the rail at the top";
    EXPECT_GE(c->minPosY - most.down * scale, kFieldBottom) << set << ": the feet leave the window at the bottom";
  }
}

}  // namespace
}  // namespace fighter_test
