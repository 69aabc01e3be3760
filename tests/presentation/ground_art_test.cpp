// The match's sky with the floor composed on it must lay the floor exactly
// where the field is: the goals, rails and minions stand on it. Both
// pictures are rasterised as the game does (librsvg) and compared.
#include <gtest/gtest.h>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/Constant.h"
#include "presentation/ArtNames.h"

namespace {

using tumbleberry::Constant;

// The picture at `path`, `w` x `h` pixels, as premultiplied ARGB words.
std::vector<uint32_t> Raster(const std::string& path, int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), nullptr);
  if (!handle) return {};
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()),
                                                           CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(s);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  g_object_unref(handle);
  return ok ? px : std::vector<uint32_t>{};
}

int Difference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return most;
}

TEST(GroundArt, TheFloorOnTheSkyCoversTheFieldAndNothingBeyondIt) {
  // The far sky is drawn at 1.2 times the view around the view's centre.
  constexpr int W = 576, H = 324;
  constexpr float kSpanX = 48 * 1.2f, kSpanY = 27 * 1.2f;
  const float top = Constant::ARENAMIDY + Constant::ARENAH / 2, bottom = Constant::ARENAMIDY - Constant::ARENAH / 2;
  const float edge = 0.6f;  // world units either side of the field's edge
  struct Point {
    float x, y;
    bool onFloor;
  } points[] = {
      {-24 + edge, -1.9f, true}, {24 - edge, -1.9f, true}, {0, top - edge, true}, {-20, bottom + edge, true},
      {20, top - edge, true},    {-24 - edge, -1.9f, false}, {24 + edge, -1.9f, false}, {0, top + edge, false},
      {-10, top + edge, false},  {15, -13.5f - edge, false},
  };
  for (int planet = 0; planet <= 6; ++planet) {
    SCOPED_TRACE(tumbleberry::art::PlanetName(planet));
    std::string dir = std::string(TB_SOURCE_ASSETS) + "/art/bg/" + tumbleberry::art::PlanetName(planet);
    std::vector<uint32_t> far = Raster(dir + "/far.svg", W, H), ground = Raster(dir + "/ground.svg", W, H);
    ASSERT_FALSE(far.empty());
    ASSERT_FALSE(ground.empty());
    for (const Point& p : points) {
      int x = static_cast<int>((p.x + kSpanX / 2) / kSpanX * W), y = static_cast<int>((kSpanY / 2 - p.y) / kSpanY * H);
      size_t at = static_cast<size_t>(y) * W + static_cast<size_t>(x);
      int d = Difference(far[at], ground[at]);
      if (p.onFloor) {
        EXPECT_GE(d, 3) << "no floor at " << p.x << ", " << p.y;
      } else {
        EXPECT_LE(d, 1) << "floor beyond the field at " << p.x << ", " << p.y;
      }
    }
  }
}

}  // namespace
