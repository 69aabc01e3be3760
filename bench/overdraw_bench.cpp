// How many times over a two-against-two match paints the view: the area of
// every drawn quad, clipped to the view, over the view's area (a software GL
// driver pays for each of those pixels, transparent or not). Counters give
// the mean and the worst frame over a stretch of play, per planet. The
// "filled" counters narrow each sprite to the part of its picture that has
// pixels, as its texture keeps it: what the driver really fills.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMatch.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SdlRenderer.h"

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
  // The first item the renderer draws: what an opaque picture over the whole view hides is skipped.
  size_t FirstShown(const engine::DrawList& list) const { return backend_->FirstShown(list); }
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

// The benchmarks' match before one planet's backdrop, and the pictures of
// the ultra bands, whose frames are counted apart.
struct PlanetMatch {
  bench::BenchMatch m;
  int bands[2];
  explicit PlanetMatch(int planet)
      : m(0, tumbleberry::GameData::TWOVTWO, {0, 3}, {8, 6}, true, planet),
        bands{m.draw->art().FindSprite("ultra_bg_0"), m.draw->art().FindSprite("ultra_bg_1")} {}
  bool IsBand(const engine::DrawItem& it) const { return it.sprite == bands[0] || it.sprite == bands[1]; }
};

// One frame's quads: their area, the area their pictures fill, and whether an ultra band shows.
struct FramePaint {
  double painted = 0, filled = 0;
  bool ultra = false;
};

// What is drawn, as counted per frame, with a hook for each item's filled area.
template <typename PerItem>
FramePaint Measure(PlanetMatch& pm, Crops& crops, PerItem perItem) {
  const engine::ArtManifest& art = pm.m.draw->art();
  FramePaint f;
  const engine::DrawList& list = pm.m.draw->drawList();
  for (size_t n = crops.FirstShown(list); n < list.items.size(); ++n) {
    const engine::DrawItem& it = list.items[n];
    f.painted += ClippedArea(it.quad);
    Vec2 shown[4];
    double filled = crops.Narrow(art, it, shown) ? ClippedArea(shown) : 0;
    f.filled += filled;
    perItem(it, filled);
    f.ultra = f.ultra || pm.IsBand(it);
  }
  return f;
}

constexpr double kView = static_cast<double>(engine::kViewWidth) * engine::kViewHeight;

void BM_Overdraw(benchmark::State& state) {
  PlanetMatch pm(static_cast<int>(state.range(0)));
  Crops crops;
  if (!crops.ok()) return state.SkipWithError("no software renderer");
  double sum = 0, worst = 0, plainSum = 0, filledSum = 0, filledPlainSum = 0, filledWorst = 0;
  long frames = 0, plainFrames = 0;
  for (auto _ : state) {
    pm.m.Frame();
    FramePaint f = Measure(pm, crops, [](const engine::DrawItem&, double) {});
    double times = f.painted / kView;
    sum += times;
    filledSum += f.filled / kView;
    worst = std::max(worst, times);
    filledWorst = std::max(filledWorst, f.filled / kView);
    ++frames;
    if (!f.ultra) {
      plainSum += times;
      filledPlainSum += f.filled / kView;
      ++plainFrames;
    }
  }
  state.counters["overdraw_mean"] = frames ? sum / frames : 0;
  state.counters["overdraw_max"] = worst;
  state.counters["overdraw_no_ultra"] = plainFrames ? plainSum / plainFrames : 0;
  state.counters["filled_mean"] = frames ? filledSum / frames : 0;
  state.counters["filled_max"] = filledWorst;
  state.counters["filled_no_ultra"] = plainFrames ? filledPlainSum / plainFrames : 0;
  state.counters["draw_items"] = static_cast<double>(pm.m.draw->drawList().items.size());
}
// Every planet's backdrop behind the classic arena.
BENCHMARK(BM_Overdraw)->DenseRange(0, 5)->Iterations(1200);

// Where the filled pixels go: per picture, its share of the view per frame,
// averaged over frames in play ("play:" counters) and over frames with an
// ultra band showing ("ultra:"); texts and solid quads are counted as one
// name each. Only pictures that fill 2 % of the view or more are listed.
void BM_OverdrawByPicture(benchmark::State& state) {
  PlanetMatch pm(static_cast<int>(state.range(0)));
  const engine::ArtManifest& art = pm.m.draw->art();
  Crops crops;
  if (!crops.ok()) return state.SkipWithError("no software renderer");
  std::map<std::string, double> play, ultra, frame;
  long playFrames = 0, ultraFrames = 0;
  for (auto _ : state) {
    pm.m.Frame();
    frame.clear();
    FramePaint f = Measure(pm, crops, [&](const engine::DrawItem& it, double filled) {
      std::string name = it.kind == engine::DrawItem::Kind::Text ? "text"
                         : it.sprite < 0                          ? "solid"
                                                                  : art.sprite(it.sprite).name;
      frame[name] += filled / kView;
    });
    auto& into = f.ultra ? ultra : play;
    (f.ultra ? ultraFrames : playFrames)++;
    for (const auto& [name, share] : frame) into[name] += share;
  }
  auto report = [&](const char* prefix, const std::map<std::string, double>& sums, long n) {
    for (const auto& [name, sum] : sums)
      if (n && sum / n >= 0.02) state.counters[std::string(prefix) + name] = sum / n;
  };
  report("play:", play, playFrames);
  report("ultra:", ultra, ultraFrames);
  state.counters["ultra_frames"] = static_cast<double>(ultraFrames);
}
BENCHMARK(BM_OverdrawByPicture)->DenseRange(0, 5)->Iterations(1200);

// --save-frames=DIR: the frames the benchmark counts, drawn at 1920 x 1080
// by the game's renderer in a hidden window (run it under Xvfb: SDL's own
// software renderer draws large textured triangles wrongly), every 60th frame of
// each planet's stretch, as DIR/planet<P>_<frame>[_ultra].png. The match is
// the same on every run, so a change to the drawing can be compared frame by
// frame with the pictures of the build before it.
int SaveFrames(const std::string& dir) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("frames", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!r) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  {
    engine::SdlRenderer backend(r);
    backend.sprites()->SetFrameWaitBudget(engine::SpriteTextures::kBlocking);
    for (int planet = 0; planet <= 5 && status == 0; ++planet) {
      PlanetMatch pm(planet);
      for (int frame = 1; frame <= 1200 && status == 0; ++frame) {
        pm.m.Frame();
        if (frame % 60) continue;
        const engine::DrawList& list = pm.m.draw->drawList();
        bool ultra = std::any_of(list.items.begin(), list.items.end(), [&](const auto& it) { return pm.IsBand(it); });
        backend.Draw(list, pm.m.draw->art());
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        std::string error;
        std::string path = dir + "/planet" + std::to_string(planet) + "_" + std::to_string(frame) +
                           (ultra ? "_ultra" : "") + ".png";
        if (!backend.ReadFrame(rgba, w, h, error) || !engine::PngWriter::Write(path, w, h, rgba.data(), w * 4, error)) {
          std::fprintf(stderr, "%s\n", error.c_str());
          status = 1;
        }
      }
    }
  }
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string flag = "--save-frames=";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(flag, 0) == 0) return SaveFrames(std::string(argv[i]).substr(flag.size()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
