// How many times over a two-against-two match paints the view: the area of
// every drawn quad, clipped to the view, over the view's area (a software GL
// driver pays for each of those pixels, transparent or not). Counters give
// the mean and the worst frame over a stretch of play, per planet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchMatch.h"
#include "engine/render/Letterbox.h"
#include "presentation/background/Background.h"

namespace {

using engine::Vec2;

// Area of a convex quad clipped to the view rectangle (Sutherland-Hodgman).
double ClippedArea(const Vec2 (&quad)[4]) {
  std::vector<Vec2> poly(quad, quad + 4);
  auto clip = [&](auto inside, auto cross) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      if (inside(b)) {
        if (!inside(a)) out.push_back(cross(a, b));
        out.push_back(b);
      } else if (inside(a)) {
        out.push_back(cross(a, b));
      }
    }
    poly = out;
  };
  auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip([](Vec2 p) { return p.x >= 0; }, atX(0));
  clip([](Vec2 p) { return p.x <= engine::kViewWidth; }, atX(engine::kViewWidth));
  clip([](Vec2 p) { return p.y >= 0; }, atY(0));
  clip([](Vec2 p) { return p.y <= engine::kViewHeight; }, atY(engine::kViewHeight));
  double area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(area) / 2;
}

void BM_Overdraw(benchmark::State& state) {
  using namespace tumbleberry;
  bench::BenchMatch m(0, GameData::TWOVTWO, {0, 3}, {8, 6}, true);
  if (Background::instance) Background::instance->SetId(static_cast<int>(state.range(0)));
  // An ultra lays two screen-wide bands over the arena: its frames are counted apart.
  const engine::ArtManifest& art = m.draw->art();
  const int bands[2] = {art.FindSprite("ultra_bg_0"), art.FindSprite("ultra_bg_1")};
  double sum = 0, worst = 0, plainSum = 0;
  long frames = 0, plainFrames = 0;
  for (auto _ : state) {
    m.Frame();
    double painted = 0;
    bool ultra = false;
    for (const engine::DrawItem& it : m.draw->drawList().items) {
      painted += ClippedArea(it.quad);
      ultra = ultra || it.sprite == bands[0] || it.sprite == bands[1];
    }
    double times = painted / (static_cast<double>(engine::kViewWidth) * engine::kViewHeight);
    sum += times;
    worst = std::max(worst, times);
    ++frames;
    if (!ultra) {
      plainSum += times;
      ++plainFrames;
    }
  }
  state.counters["overdraw_mean"] = frames ? sum / frames : 0;
  state.counters["overdraw_max"] = worst;
  state.counters["overdraw_no_ultra"] = plainFrames ? plainSum / plainFrames : 0;
  state.counters["draw_items"] = static_cast<double>(m.draw->drawList().items.size());
}
// Every planet's backdrop behind the classic arena.
BENCHMARK(BM_Overdraw)->DenseRange(0, 5)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
