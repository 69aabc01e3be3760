// How many times over a two-against-two match paints the view: the area of
// every drawn quad, clipped to the view, over the view's area (a software GL
// driver pays for each of those pixels, transparent or not). Counters give
// the mean and the worst frame over a stretch of play, per planet. The
// "filled" counters narrow each sprite to the part of its picture that has
// pixels, as its texture keeps it: what the driver really fills.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/BenchMatch.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/SdlRenderer.h"
#include "presentation/background/Background.h"

namespace {

using engine::Vec2;

// Sprite textures on SDL's software renderer (dummy video, no display), for
// the crop of every picture drawn.
class Crops {
 public:
  Crops() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window_ = SDL_CreateWindow("bench", 0, 0, 64, 36, 0);
    SDL_Renderer* r = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (r) backend_ = std::make_unique<engine::SdlRenderer>(r);
  }
  ~Crops() {
    backend_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ok() const { return backend_ != nullptr; }
  // The item's corners narrowed to what its picture shows; false when nothing of it is drawn.
  bool Narrow(const engine::ArtManifest& art, const engine::DrawItem& it, Vec2 (&corners)[4]) {
    for (int i = 0; i < 4; ++i) corners[i] = it.quad[i];
    if (it.sprite < 0) return true;
    float w = it.width() / std::max(it.u1 - it.u0, 1e-3f), h = it.height() / std::max(it.v1 - it.v0, 1e-3f);
    engine::SpriteTextures& textures = *backend_->sprites();
    if (!textures.Get(art, it.sprite, w, h)) return false;
    engine::UvRect uv{it.u0, it.v0, it.u1, it.v1};
    return engine::SdlRenderer::ToCrop(textures.crop(it.sprite), corners, uv);
  }

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<engine::SdlRenderer> backend_;
};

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
  Crops crops;
  if (!crops.ok()) return state.SkipWithError("no software renderer");
  const double view = static_cast<double>(engine::kViewWidth) * engine::kViewHeight;
  double sum = 0, worst = 0, plainSum = 0, filledSum = 0, filledPlainSum = 0;
  long frames = 0, plainFrames = 0;
  for (auto _ : state) {
    m.Frame();
    double painted = 0, filled = 0;
    bool ultra = false;
    for (const engine::DrawItem& it : m.draw->drawList().items) {
      painted += ClippedArea(it.quad);
      Vec2 shown[4];
      if (crops.Narrow(art, it, shown)) filled += ClippedArea(shown);
      ultra = ultra || it.sprite == bands[0] || it.sprite == bands[1];
    }
    double times = painted / view;
    sum += times;
    filledSum += filled / view;
    worst = std::max(worst, times);
    ++frames;
    if (!ultra) {
      plainSum += times;
      filledPlainSum += filled / view;
      ++plainFrames;
    }
  }
  state.counters["overdraw_mean"] = frames ? sum / frames : 0;
  state.counters["overdraw_max"] = worst;
  state.counters["overdraw_no_ultra"] = plainFrames ? plainSum / plainFrames : 0;
  state.counters["filled_mean"] = frames ? filledSum / frames : 0;
  state.counters["filled_no_ultra"] = plainFrames ? filledPlainSum / plainFrames : 0;
  state.counters["draw_items"] = static_cast<double>(m.draw->drawList().items.size());
}
// Every planet's backdrop behind the classic arena.
BENCHMARK(BM_Overdraw)->DenseRange(0, 5)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
